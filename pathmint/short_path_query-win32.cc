/*
 * Forwards short-path queries to Windows unchanged.
 */
#include "short_name-win32.h"

// Returns 0 on failure, more than `units` when the buffer is too small.
DWORD query_short_path(const wchar_t* path, wchar_t* short_path, DWORD units) {
  return GetShortPathNameW(path, short_path, units);
}
