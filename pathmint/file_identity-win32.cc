#include "file_identity-win32.h"

#include <cstring>

bool same_id(const FILE_ID_INFO& a, const FILE_ID_INFO& b) {
  return a.VolumeSerialNumber == b.VolumeSerialNumber &&
         std::memcmp(&a.FileId, &b.FileId, sizeof a.FileId) == 0;
}

bool same_index(const BY_HANDLE_FILE_INFORMATION& a,
                const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The two kinds of answer are not compared with each other: the serial
// numbers differ in size, and the ids may differ in form.
bool same_file(HANDLE a, HANDLE b) {
  FILE_ID_INFO ids[2];
  if (query_file_id_info(a, ids[0]) && query_file_id_info(b, ids[1]))
    return same_id(ids[0], ids[1]);
  BY_HANDLE_FILE_INFORMATION infos[2];
  return GetFileInformationByHandle(a, &infos[0]) != FALSE &&
         GetFileInformationByHandle(b, &infos[1]) != FALSE &&
         same_index(infos[0], infos[1]);
}
