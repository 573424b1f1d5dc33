// short_name_of on real directories. The unit tests link a FileIdInfo query
// that is never answered (tests/unanswered_file_id_info-win32.cc), so here
// the short name is checked to name what the value names by
// GetFileInformationByHandle; the program's own cases in
// tests/pathmint-win32_test.cc check it by FileIdInfo.

#include "short_name-win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "exact_dirs-win32.h"
#include "process-win32.h"
#include "scratch_dir.h"

namespace {

using testsupport::ExactDirs;
using testsupport::ScratchDir;
using testsupport::widen;

const std::string kLa = "\u0141a";  // Ła, which Wine gives a short name

// A short name, and room after it that shows a write past its end.
struct Guarded {
  wchar_t name[MAX_PATH];
  wchar_t after[4] = {L'#', L'#', L'#', L'#'};

  bool after_untouched() const {
    return std::ranges::all_of(after,
                               [](wchar_t unit) { return unit == L'#'; });
  }
};

// What `path` names, open; a path in the \\?\ form names what it spells.
HANDLE open_object(const std::wstring& path) {
  return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

// Whether `name`, a short name with its separator dropped, names `path`, a
// UTF-8 path taken by its exact name.
testing::AssertionResult names(std::wstring name, const std::string& path) {
  if (!name.empty() && (name.back() == L'\\' || name.back() == L'/'))
    name.pop_back();
  BY_HANDLE_FILE_INFORMATION infos[2] = {};
  const std::wstring paths[] = {name, L"\\\\?\\" + widen(path)};
  for (int i = 0; i < 2; ++i) {
    const HANDLE object = open_object(paths[i]);
    if (object == INVALID_HANDLE_VALUE)
      return testing::AssertionFailure() << "nothing at path " << i;
    const BOOL known = GetFileInformationByHandle(object, &infos[i]);
    CloseHandle(object);
    if (known == FALSE)
      return testing::AssertionFailure() << "no identity for path " << i;
  }
  if (infos[0].dwVolumeSerialNumber != infos[1].dwVolumeSerialNumber ||
      infos[0].nFileIndexHigh != infos[1].nFileIndexHigh ||
      infos[0].nFileIndexLow != infos[1].nFileIndexLow)
    return testing::AssertionFailure() << "the short name names another";
  return testing::AssertionSuccess();
}

bool is_plain_ascii(std::wstring_view text) {
  return std::ranges::all_of(
      text, [](wchar_t unit) { return unit > L' ' && unit < 0x7F; });
}

TEST(ShortNameOf, EndsInTheValuesOwnSeparatorOrInNone) {
  const ScratchDir scratch;
  const std::string dir = scratch.make_dir(kLa);
  for (const std::wstring_view separator : {L"", L"\\", L"/"}) {
    SCOPED_TRACE(separator.size() == 0 ? '-' : static_cast<char>(separator[0]));
    wchar_t short_name[MAX_PATH];
    ASSERT_TRUE(short_name_of((widen(dir) + std::wstring(separator)).c_str(),
                              short_name));
    const std::wstring found = short_name;
    EXPECT_TRUE(is_plain_ascii(found));
    if (separator.empty())
      EXPECT_NE(found.back(), L'\\');
    else
      EXPECT_TRUE(found.ends_with(separator));
    EXPECT_TRUE(names(found, dir));
  }
}

// A directory below `base` of exactly `units` UTF-16 units, all ASCII:
// parts of 20 letters while they fit, whose short names are shorter, then
// as many letters as are left.
std::string deep_dir(ExactDirs& dirs, std::string path, std::size_t units) {
  while (path.size() + 1 + 20 + 2 <= units)
    path = dirs.make(path + "\\" + std::string(20, 'a'));
  return dirs.make(path + "\\" + std::string(units - path.size() - 1, 'd'));
}

// The path functions take a path, its separator included, of fewer than
// MAX_PATH units; a longer one the short name is not asked for.
TEST(ShortNameOf, TakesAPathShorterThanMaxPathWithItsSeparator) {
  const ScratchDir scratch;
  ExactDirs dirs;
  const struct {
    std::size_t units;  // of the value, its separator included
    std::string separator;
    bool taken;
  } cases[] = {
      {258, "", true},   {259, "", false},  {260, "", false},
      {258, "\\", true}, {259, "\\", true}, {260, "\\", false},
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.units) + " units, separator \"" +
                 c.separator + "\"");
    const std::string dir =
        deep_dir(dirs, scratch.make_dir(std::to_string(row++)),
                 c.units - c.separator.size());
    const std::wstring value = widen(dir + c.separator);
    ASSERT_EQ(value.size(), c.units);
    Guarded guarded;
    EXPECT_EQ(short_name_of(value.c_str(), guarded.name), c.taken);
    EXPECT_TRUE(guarded.after_untouched());
    if (c.taken) {
      EXPECT_LT(std::wstring(guarded.name).size(), value.size());
      EXPECT_TRUE(names(guarded.name, dir));
    }
  }
}

// The units of the short form of `path` (UTF-8) with a separator after it.
std::size_t short_units(const std::string& path) {
  wchar_t short_path[MAX_PATH * 2];
  const DWORD units = GetShortPathNameW(
      (L"\\\\?\\" + widen(path) + L"\\").c_str(), short_path, MAX_PATH * 2);
  if (units < 4 || units >= MAX_PATH * 2)
    throw std::runtime_error("no short form of " + path);
  return units - 4;  // without the "\\?\"
}

// A part of one letter that the short name spells in some 8 units makes
// the short name longer than the path: it too must fit in MAX_PATH units
// with its separator and the terminator.
TEST(ShortNameOf, GivesNoShortNameOfMaxPathUnitsOrMore) {
  const ScratchDir scratch;
  ExactDirs dirs;
  std::string path = scratch.path();
  while (short_units(path) + 9 * 4 <= 250)
    path = dirs.make(path + "\\\u0141");
  // 8.3 names are their own short names: a part of them adds as much to the
  // short name as to the path.
  std::size_t units = short_units(path);
  while (units + 9 <= 257) {
    path = dirs.make(path + "\\dddddddd");
    units += 9;
  }
  while (units < 251) {
    path = dirs.make(path + "\\d");
    units += 2;
  }
  ASSERT_EQ(units, short_units(path));
  ASSERT_GE(units, 251U);
  ASSERT_LE(units, 257U);
  for (const std::size_t whole : {259U, 260U}) {
    SCOPED_TRACE(std::to_string(whole) + " units in the short name");
    const std::string dir =
        dirs.make(path + "\\" + std::string(whole - units - 1, 'e'));
    ASSERT_EQ(short_units(dir), whole);
    const std::wstring value = widen(dir) + L"\\";
    ASSERT_LT(value.size(), whole);
    Guarded guarded;
    const bool taken = whole < MAX_PATH;
    EXPECT_EQ(short_name_of(value.c_str(), guarded.name), taken);
    EXPECT_TRUE(guarded.after_untouched());
    if (taken) {
      EXPECT_EQ(std::wstring(guarded.name).size(), whole);
      EXPECT_TRUE(names(guarded.name, dir));
    }
  }
}

// Where Wine has no "Ła." it gives the short name of "Ła" for it, which is
// refused. A value in the \\?\ or \??\ form names what it spells; one in
// the \\.\ form is made full as a plain one is, one dot before the
// separator dropped. Each short name starts as its value does.
TEST(ShortNameOf, NamesWhatTheValueNamesInEachForm) {
  const ScratchDir scratch;
  ExactDirs dirs;
  const std::string twin = scratch.make_dir("twins\\" + kLa);
  const std::string dot = dirs.make(twin + ".");
  const std::string alone = scratch.make_dir("alone\\" + kLa);
  const std::string file = scratch.make_file("\u0141file");
  const struct {
    std::string start;
    std::string value;  // after the start
    std::string named;  // what it names, or none
  } cases[] = {
      {"", twin + "..", dot},
      {"", alone + "..", ""},
      {"\\\\?\\", twin + ".", dot},
      {"\\\\?\\", alone + ".", ""},
      {"\\??\\", twin + ".", dot},
      {"\\??\\", alone + ".", ""},
      {"\\\\.\\", twin + "..", dot},
      {"\\\\.\\", alone + "..", ""},
      // A plain file has a short name, separator or not.
      {"", file + "\\", file},
      {"", file, file},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start + c.value);
    wchar_t short_name[MAX_PATH];
    const bool taken =
        short_name_of(widen(c.start + c.value).c_str(), short_name);
    EXPECT_EQ(taken, !c.named.empty());
    if (!taken || c.named.empty())
      continue;
    const std::wstring found = short_name;
    EXPECT_TRUE(found.starts_with(widen(c.start)));
    EXPECT_TRUE(is_plain_ascii(found));
    EXPECT_TRUE(names(found, c.named));
  }
}

}  // namespace
