#include <objbase.h>

#include <cstdlib>

#include "platform.h"

bool fresh_guid_text(char (&text)[GUID_TEXT_SIZE]) {
  GUID guid;
  if (CoCreateGuid(&guid) != S_OK)
    return false;
  // The registry form is plain ASCII, so its conversion cannot lose a byte;
  // both buffers leave room for the terminator.
  wchar_t wide[39];
  if (StringFromGUID2(guid, wide, 39) == 0)
    return false;
  return std::wcstombs(text, wide, 39) != static_cast<std::size_t>(-1);
}
