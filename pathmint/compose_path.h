#ifndef PATHMINT_COMPOSE_PATH_H_
#define PATHMINT_COMPOSE_PATH_H_

#include "name_buffer.h"
#include "owned_text.h"

// The environment variables that may name the temporary directory, in the
// order they are consulted.
inline constexpr const char* DIRECTORY_VARIABLES[] = {"TMPDIR", "TMP",
                                                      "TEMPDIR", "TEMP"};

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
