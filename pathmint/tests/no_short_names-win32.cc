// The short-name query as a volume that keeps no short names answers it,
// giving the long name back, linked into a pathmint of the tests' own:
// Wine's volumes give every name a short one in ASCII, so only this shows
// a directory that no spelling of the code page names.

#include <cwchar>

#include "short_name-win32.h"

DWORD query_short_path(const wchar_t* path, wchar_t* short_path, DWORD units) {
  const std::size_t length = std::wcslen(path);
  if (length >= units)
    return static_cast<DWORD>(length + 1);
  std::wmemcpy(short_path, path, length + 1);
  return static_cast<DWORD>(length);
}
