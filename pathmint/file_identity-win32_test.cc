// The unit tests link a FileIdInfo query that is never answered
// (tests/unanswered_file_id_info-win32.cc), as on FAT and exFAT, so real
// files here are told apart by GetFileInformationByHandle alone. The
// comparisons are shown on made-up answers, which can differ where the
// volumes Wine offers cannot.

#include "file_identity-win32.h"

#include <gtest/gtest.h>

#include <string>

#include "process-win32.h"
#include "scratch_dir.h"

namespace {

FILE_ID_INFO id_info(ULONGLONG serial, unsigned char first,
                     unsigned char last) {
  FILE_ID_INFO id{};
  id.VolumeSerialNumber = serial;
  id.FileId.Identifier[0] = first;
  id.FileId.Identifier[sizeof id.FileId.Identifier - 1] = last;
  return id;
}

TEST(SameId, NeedsTheWholeSerialNumberAndTheWholeId) {
  const FILE_ID_INFO id = id_info(0x1234567800000001, 1, 2);
  const struct {
    FILE_ID_INFO other;
    bool same;
  } cases[] = {
      {id_info(0x1234567800000001, 1, 2), true},
      {id_info(0x1234567800000002, 1, 2), false},  // low half of the serial
      {id_info(0x2234567800000001, 1, 2), false},  // high half of the serial
      {id_info(0x1234567800000001, 3, 2), false},  // first byte of the id
      {id_info(0x1234567800000001, 1, 3), false},  // last byte of the id
  };
  for (const auto& c : cases) {
    EXPECT_EQ(same_id(id, c.other), c.same);
    EXPECT_EQ(same_id(c.other, id), c.same);
  }
}

BY_HANDLE_FILE_INFORMATION index_info(DWORD serial, DWORD high, DWORD low) {
  BY_HANDLE_FILE_INFORMATION info{};
  info.dwVolumeSerialNumber = serial;
  info.nFileIndexHigh = high;
  info.nFileIndexLow = low;
  return info;
}

TEST(SameIndex, NeedsTheSerialNumberAndBothHalvesOfTheIndex) {
  const BY_HANDLE_FILE_INFORMATION info = index_info(7, 8, 9);
  BY_HANDLE_FILE_INFORMATION touched = info;
  touched.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
  touched.nNumberOfLinks = 2;
  touched.ftLastAccessTime.dwLowDateTime = 1;
  const struct {
    BY_HANDLE_FILE_INFORMATION other;
    bool same;
  } cases[] = {
      {index_info(7, 8, 9), true},
      // The same file, read again after a change.
      {touched, true},
      {index_info(6, 8, 9), false},
      {index_info(7, 0, 9), false},
      {index_info(7, 8, 0), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(same_index(info, c.other), c.same);
    EXPECT_EQ(same_index(c.other, info), c.same);
  }
}

// Opened as the short name's check opens what it compares.
class Opened {
 public:
  explicit Opened(const std::string& path)
      : handle_(CreateFileW(
            testsupport::widen(path).c_str(), FILE_READ_ATTRIBUTES,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~Opened() {
    if (handle_ != INVALID_HANDLE_VALUE)
      CloseHandle(handle_);
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;

  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_;
};

TEST(SameFile, TellsFilesApartWhereFileIdInfoIsNotAnswered) {
  const testsupport::ScratchDir scratch;
  const std::string dir = scratch.make_dir("d");
  const std::string other_dir = scratch.make_dir("e");
  const std::string file = scratch.make_file("f");
  const Opened opened[] = {Opened(dir), Opened(dir), Opened(other_dir),
                           Opened(file)};
  for (const Opened& object : opened)
    ASSERT_NE(object.handle(), INVALID_HANDLE_VALUE);
  FILE_ID_INFO unanswered{};
  ASSERT_FALSE(query_file_id_info(opened[0].handle(), unanswered))
      << "the unit tests must link the unanswered FileIdInfo query";

  EXPECT_TRUE(same_file(opened[0].handle(), opened[1].handle()));
  EXPECT_FALSE(same_file(opened[0].handle(), opened[2].handle()));
  EXPECT_FALSE(same_file(opened[0].handle(), opened[3].handle()));
}

}  // namespace
