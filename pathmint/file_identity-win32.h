#ifndef PATHMINT_FILE_IDENTITY_WIN32_H_
#define PATHMINT_FILE_IDENTITY_WIN32_H_

// What tells one file or directory from every other: the serial number of
// its volume and its id on that volume. FileIdInfo gives a 64-bit serial
// number and a 128-bit id, which ReFS needs; FAT, exFAT and some network
// volumes do not answer it, and there GetFileInformationByHandle gives a
// 32-bit serial number and a 64-bit index, which every file system answers.

#include <windows.h>

// Whether `a` and `b`, open with FILE_READ_ATTRIBUTES, are one and the same
// file or directory: by FileIdInfo where the file system answers it for
// both, else by GetFileInformationByHandle for both. False when neither
// answers.
bool same_file(HANDLE a, HANDLE b);

// Whether two answers name one file: the serial numbers agree, and so do
// the ids in full.
bool same_id(const FILE_ID_INFO& a, const FILE_ID_INFO& b);
bool same_index(const BY_HANDLE_FILE_INFORMATION& a,
                const BY_HANDLE_FILE_INFORMATION& b);

// The FileIdInfo of `object`; false when the file system does not answer.
// In a file of its own (file_id_info-win32.cc), so that a test build can
// link one in its place that no file system answers.
bool query_file_id_info(HANDLE object, FILE_ID_INFO& id);

#endif  // PATHMINT_FILE_IDENTITY_WIN32_H_
