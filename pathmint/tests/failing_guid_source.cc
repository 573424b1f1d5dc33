// A GUID source that never yields a GUID, linked into a test build of
// pathmint to exercise the clock-based unique part from the outside.

#include "platform.h"

bool fresh_guid_text(char (&/*text*/)[GUID_TEXT_SIZE]) {
  return false;
}
