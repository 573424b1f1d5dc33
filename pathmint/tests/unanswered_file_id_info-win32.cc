// The FileIdInfo query as a FAT or exFAT volume answers it, linked into the
// unit tests so that they show the identity check falling back to
// GetFileInformationByHandle, which Wine cannot show: its volumes all answer.

#include "file_identity-win32.h"

bool query_file_id_info(HANDLE /*object*/, FILE_ID_INFO& /*id*/) {
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}
