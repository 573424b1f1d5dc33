#ifndef TAILCLIP_STRIP_TAIL_H_
#define TAILCLIP_STRIP_TAIL_H_

#include <cstddef>

// What a keyword at the very start of a set asks of strip_tail; whatever
// follows the keyword is ignored.
enum class SetKeyword {
  kNone,       // none: white space goes, then the set's bytes
  kKeepAll,    // "[:strlen:]": leave the text exactly as it is
  kSpaceOnly,  // "[:space:]": remove trailing white space only
};

// The bytes of a set's start that decide its keyword: the longest one's.
inline constexpr std::size_t KEYWORD_BYTES = 10;

// The keyword that `set` starts with.
SetKeyword set_keyword(const char* set);

// Shortens `text` in place by writing zero bytes over its tail, and returns
// it. First trailing white space goes (bytes 0x09-0x0D and 0x20 only, never
// bytes from 0x80 up), then trailing bytes found in `set`. The set pass
// stops after clearing the second byte, so in a text still two or more bytes
// long the first byte always stays. A `keyword` stops the work earlier, and
// `set` then counts for nothing.
//
// `text` may be null; `set` must not be. Runs in time linear in the lengths
// of both.
char* strip_tail(char* text, SetKeyword keyword, const char* set);

#endif  // TAILCLIP_STRIP_TAIL_H_
