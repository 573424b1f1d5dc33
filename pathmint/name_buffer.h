#ifndef PATHMINT_NAME_BUFFER_H_
#define PATHMINT_NAME_BUFFER_H_

#include <cstddef>

// Size of the buffer a name is built in, terminator included: the Windows
// path-length limit.
inline constexpr std::size_t NAME_CAPACITY = 260;

// Most bytes of the prefix a name holds, and the digits of its GUID part.
inline constexpr std::size_t PREFIX_BYTES = 4;
inline constexpr std::size_t GUID_DIGITS = 32;

// Longest directory a name can start with: a separator, the prefix, the
// digits and the terminator must still fit after it. A directory that ends
// in a separator, and so needs none added, is held to the same length.
inline constexpr std::size_t MAX_DIRECTORY_LENGTH =
    NAME_CAPACITY - 1 - PREFIX_BYTES - GUID_DIGITS - 1;

// Appends at most `count` bytes of `text` (fewer when it ends sooner) to the
// terminated text in `name`, a buffer of NAME_CAPACITY bytes. Leaves `name`
// unchanged and returns false when they would not fit.
bool append_text(char* name, const char* text, std::size_t count);

#endif  // PATHMINT_NAME_BUFFER_H_
