#include "codepage-win32.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// More bytes than any code page gives one character, escape sequences of
// the stateful ones included; a character that would need more counts as
// unspellable.
constexpr int CHARACTER_BYTES = 16;

bool is_high_surrogate(wchar_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(wchar_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// UTF-16 units of the character that starts at `text`: two for a surrogate
// pair, else one (an unpaired surrogate is a character of its own, which no
// code page can spell).
int character_units(const wchar_t* text) {
  return is_high_surrogate(text[0]) && is_low_surrogate(text[1]) ? 2 : 1;
}

// The bytes of the character of `units` units at `character` in
// `code_page`, or 0 when the code page cannot spell it. Converting back is
// what tells: a best-fit look-alike or a default character reads back as
// another character. It works alike for every code page, UTF-8 included,
// where the conversion flags that would tell differ or are refused.
int spell(unsigned code_page, const wchar_t* character, int units,
          char (&bytes)[CHARACTER_BYTES]) {
  const int count = WideCharToMultiByte(code_page, 0, character, units, bytes,
                                        CHARACTER_BYTES, nullptr, nullptr);
  if (count <= 0)
    return 0;
  wchar_t back[CHARACTER_BYTES];
  const int back_units =
      MultiByteToWideChar(code_page, 0, bytes, count, back, CHARACTER_BYTES);
  const bool same =
      back_units == units &&
      std::wmemcmp(back, character, static_cast<size_t>(units)) == 0;
  return same ? count : 0;
}

}  // namespace

unsigned output_code_page() {
  const UINT console = GetConsoleOutputCP();
  return console != 0 ? console : GetACP();
}

char* to_code_page(unsigned code_page, const wchar_t* wide,
                   Unspellable unspellable, std::size_t max_bytes, bool* lost) {
  const std::size_t units = std::wcslen(wide);
  const std::size_t capacity =
      std::min(max_bytes, units * static_cast<std::size_t>(CHARACTER_BYTES));
  char* const text = static_cast<char*>(std::malloc(capacity + 1));
  if (text == nullptr)
    return nullptr;
  if (lost != nullptr)
    *lost = false;

  std::size_t length = 0;
  for (const wchar_t* character = wide; *character != L'\0';) {
    const int character_size = character_units(character);
    char bytes[CHARACTER_BYTES];
    int count = spell(code_page, character, character_size, bytes);
    character += character_size;
    if (count == 0) {
      if (lost != nullptr)
        *lost = true;
      if (unspellable == Unspellable::kLeftOut)
        continue;
      bytes[0] = '?';
      count = 1;
    }
    const auto size = static_cast<std::size_t>(count);
    if (size > capacity - length)
      break;
    std::memcpy(text + length, bytes, size);
    length += size;
  }
  text[length] = '\0';
  return text;
}

bool from_code_page(unsigned code_page, const char* narrow, wchar_t* wide,
                    std::size_t wide_size) {
  const int units = MultiByteToWideChar(
      code_page, 0, narrow, -1, wide,
      static_cast<int>(std::min<std::size_t>(wide_size, INT_MAX)));
  return units > 0;
}
