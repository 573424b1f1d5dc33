#ifndef PATHMINT_COMPOSE_PATH_H_
#define PATHMINT_COMPOSE_PATH_H_

#include <cstddef>

#include "name_buffer.h"
#include "owned_text.h"

// The environment variables that may name the temporary directory, in the
// order they are consulted.
inline constexpr const char* DIRECTORY_VARIABLES[] = {"TMPDIR", "TMP",
                                                      "TEMPDIR", "TEMP"};

// Most bytes of the prefix a name holds, and the digits of its GUID part.
inline constexpr std::size_t PREFIX_BYTES = 4;
inline constexpr std::size_t GUID_DIGITS = 32;

// Longest directory a name can start with: a separator, the prefix, the
// digits and the terminator must still fit after it. A directory that ends
// in a separator, and so needs none added, is held to the same length.
inline constexpr std::size_t MAX_DIRECTORY_LENGTH =
    NAME_CAPACITY - 1 - PREFIX_BYTES - GUID_DIGITS - 1;

// Makes the directory in `name` (a NAME_CAPACITY buffer) end in a separator
// and tests it: one is appended unless `name` already ends in one, in which
// case the line "*p = C" (C being that byte) goes to standard output
// instead. Returns 1 for an empty `name`, which is left alone; otherwise 0
// when `name`, so adjusted, is an existing directory and -1 when not.
int probe_dir(char* name);

// Builds a temporary file name: a directory, at most 4 bytes of `prefix`,
// and a unique part. The directory is `dir` when it exists, else the value of
// the first of DIRECTORY_VARIABLES that is set (even to the empty text) when
// that exists, else none. An absent `prefix` means "temp" when there is no
// directory and nothing otherwise. Null when the name buffer could not be
// had.
OwnedText compose_path(const char* dir, const char* prefix);

#endif  // PATHMINT_COMPOSE_PATH_H_
