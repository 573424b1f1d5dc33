#ifndef PATHMINT_NAME_BUFFER_H_
#define PATHMINT_NAME_BUFFER_H_

#include <cstddef>

// Size of the buffer a name is built in, terminator included: the Windows
// path-length limit.
inline constexpr std::size_t NAME_CAPACITY = 260;

// Appends at most `count` bytes of `text` (fewer when it ends sooner) to the
// terminated text in `name`, a buffer of NAME_CAPACITY bytes. Leaves `name`
// unchanged and returns false when they would not fit.
bool append_text(char* name, const char* text, std::size_t count);

#endif  // PATHMINT_NAME_BUFFER_H_
