/*
 * Wraps the FileIdInfo query, turning any failure into false.
 */
#include "file_identity-win32.h"

bool query_file_id_info(HANDLE object, FILE_ID_INFO& id) {
  return GetFileInformationByHandleEx(object, FileIdInfo, &id, sizeof id) !=
         FALSE;
}
