#include "strip_tail.h"

#include <cstring>

namespace {

constexpr char kKeepAll[] = "[:strlen:]";
constexpr char kSpaceOnly[] = "[:space:]";
static_assert(sizeof kKeepAll - 1 <= KEYWORD_BYTES &&
              sizeof kSpaceOnly - 1 <= KEYWORD_BYTES);

// Only the keyword's own bytes are compared: whatever follows it in the set
// is ignored.
bool starts_with_keyword(const char* set, const char* keyword) {
  return std::strncmp(set, keyword, std::strlen(keyword)) == 0;
}

// The classic C white space, decided by value so that no locale can add
// bytes from 0x80 up.
bool is_white_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

SetKeyword set_keyword(const char* set) {
  if (starts_with_keyword(set, kKeepAll))
    return SetKeyword::kKeepAll;
  if (starts_with_keyword(set, kSpaceOnly))
    return SetKeyword::kSpaceOnly;
  return SetKeyword::kNone;
}

char* strip_tail(char* text, SetKeyword keyword, const char* set) {
  if (text == nullptr || text[0] == '\0' || keyword == SetKeyword::kKeepAll)
    return text;

  std::size_t length = std::strlen(text);
  while (length > 0 && is_white_space(text[length - 1]))
    text[--length] = '\0';
  if (keyword == SetKeyword::kSpaceOnly)
    return text;

  // A table of the set's bytes makes each test constant-time, so a long set
  // against a long text stays linear.
  bool in_set[256] = {};
  for (const char* p = set; *p != '\0'; ++p)
    in_set[static_cast<unsigned char>(*p)] = true;

  for (std::size_t i = length; i-- > 0;) {
    if (!in_set[static_cast<unsigned char>(text[i])])
      break;
    text[i] = '\0';
    if (i == 1)
      break;
  }
  return text;
}
