// short_name_of on real directories. The unit tests link a FileIdInfo query
// that is never answered (tests/unanswered_file_id_info-win32.cc), so here
// the short name is checked to name what the value names by
// GetFileInformationByHandle; the program's own cases in
// tests/pathmint-win32_test.cc check it by FileIdInfo.

#include "short_name-win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// What short_name_of gives for `value` (UTF-8): its short name, or none.
// Checks that nothing is written past the buffer.
std::optional<std::wstring> short_name(const std::string& value) {
  Guarded guarded;
  const bool taken = short_name_of(widen(value).c_str(), guarded.name);
  EXPECT_TRUE(guarded.after_untouched()) << "written past the short name";
  if (!taken)
    return std::nullopt;
  return guarded.name;
}

// What `path` names, open; a path in the \\?\ form names what it spells.
HANDLE open_object(const std::wstring& path) {
  return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

// The identity of what `path` names; false when nothing opens there.
bool identity(const std::wstring& path, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE object = open_object(path);
  if (object == INVALID_HANDLE_VALUE)
    return false;
  const BOOL known = GetFileInformationByHandle(object, &info);
  CloseHandle(object);
  return known != FALSE;
}

bool is_separator(wchar_t unit) {
  return unit == L'\\' || unit == L'/';
}

// Whether `name`, a short name, names `path`, a UTF-8 path taken by its
// exact name. The short name is opened without its separator, which a
// plain file does not take.
testing::AssertionResult names(std::wstring name, const std::string& path) {
  if (!name.empty() && is_separator(name.back()))
    name.pop_back();
  BY_HANDLE_FILE_INFORMATION found{};
  BY_HANDLE_FILE_INFORMATION meant{};
  if (!identity(name, found) || !identity(L"\\\\?\\" + widen(path), meant))
    return testing::AssertionFailure() << "nothing there";
  if (found.dwVolumeSerialNumber != meant.dwVolumeSerialNumber ||
      found.nFileIndexHigh != meant.nFileIndexHigh ||
      found.nFileIndexLow != meant.nFileIndexLow)
    return testing::AssertionFailure() << "the short name names another";
  return testing::AssertionSuccess();
}

bool is_plain_ascii(std::wstring_view text) {
  return std::ranges::all_of(
      text, [](wchar_t unit) { return unit > L' ' && unit < 0x7F; });
}

// Checks that short_name_of gives `value` a short name exactly where
// `named` is not empty, and one that names `named`, is spelt in plain ASCII
// and starts with `start`, as `value` does.
void expect_short_name(const std::string& value, const std::string& named,
                       const std::string& start = "") {
  SCOPED_TRACE(value);
  const std::optional<std::wstring> found = short_name(value);
  ASSERT_EQ(found.has_value(), !named.empty());
  if (!found)
    return;
  EXPECT_TRUE(found->starts_with(widen(start)));
  EXPECT_TRUE(is_plain_ascii(*found));
  EXPECT_TRUE(names(*found, named));
}

// Checks that the short name of `value` ends in `separator`, the one
// `value` ends in, or in none where `value` ends in none.
void expect_separator(const std::string& value, const std::string& separator) {
  SCOPED_TRACE(value);
  const std::optional<std::wstring> found = short_name(value);
  ASSERT_TRUE(found);
  ASSERT_FALSE(found->empty());
  if (separator.empty())
    EXPECT_FALSE(is_separator(found->back()));
  else
    EXPECT_EQ(found->back(), static_cast<wchar_t>(separator[0]));
}

TEST(ShortNameOf, EndsInTheValuesOwnSeparatorOrInNone) {
  const ScratchDir scratch;
  const std::string dir = scratch.make_dir(kLa);
  for (const char* separator : {"", "\\", "/"}) {
    expect_short_name(dir + separator, dir);
    expect_separator(dir + separator, separator);
  }
}

// `path` with a slash for each backslash.
std::string slashed(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

// A value that starts with //?/ is made full as \\?\..., where a slash is
// part of a name: its short name ends in a backslash whichever separator
// ended the value. One that starts with //./ is made full as \\.\..., where
// a slash still separates. A value that starts with \\?\ or \??\ and ends
// in a slash names no directory.
TEST(ShortNameOf, EndsInTheSeparatorOfItsForm) {
  const ScratchDir scratch;
  const std::string dir = scratch.make_dir(kLa);
  const struct {
    std::string value;
    std::string start;      // of the short name
    std::string separator;  // that it ends in, if any
  } cases[] = {
      {"//?/" + slashed(dir) + "/", "\\\\?\\", "\\"},
      {"//?/" + slashed(dir) + "\\", "\\\\?\\", "\\"},
      {"//?/" + slashed(dir), "\\\\?\\", ""},
      {"//./" + slashed(dir) + "/", "\\\\.\\", "/"},
      {"\\\\?\\" + dir + "\\", "\\\\?\\", "\\"},
      {"\\??\\" + dir + "\\", "\\??\\", "\\"},
  };
  for (const auto& c : cases) {
    expect_short_name(c.value, dir, c.start);
    expect_separator(c.value, c.separator);
  }
  for (const char* start : {"\\\\?\\", "\\??\\"})
    expect_short_name(start + dir + "/", "");
}

// A directory below `base` of exactly `units` UTF-16 units, all ASCII:
// parts of 20 letters while they fit, whose short names are shorter, then
// as many letters as are left.
std::string deep_dir(ExactDirs& dirs, std::string path, std::size_t units) {
  while (path.size() + 1 + 20 + 2 <= units)
    path = dirs.make(path.append("\\").append(20, 'a'));
  const std::size_t letters = units - path.size() - 1;
  return dirs.make(path.append("\\").append(letters, 'd'));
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
    const std::string dir =
        deep_dir(dirs, scratch.make_dir(std::to_string(row++)),
                 c.units - c.separator.size());
    const std::string value = dir + c.separator;
    ASSERT_EQ(widen(value).size(), c.units);
    expect_short_name(value, c.taken ? dir : "");
  }
}

// The units of the short form of `path` (UTF-8) with a separator after it.
std::size_t short_units(const std::string& path) {
  wchar_t short_path[2 * MAX_PATH];
  const DWORD units = GetShortPathNameW(
      (L"\\\\?\\" + widen(path) + L"\\").c_str(), short_path, 2 * MAX_PATH);
  if (units < 4 || units >= 2 * MAX_PATH)
    throw std::runtime_error("no short form of " + path);
  return units - 4;  // without the "\\?\"
}

// A directory below the scratch one whose short form, a separator after
// it, takes from 251 to 257 units, while the path takes far fewer: each
// part of one letter that the short form spells in some 8 units makes it
// longer, and then 8.3 names, which are their own short names, add as
// much to both.
std::string short_form_outgrowing(ExactDirs& dirs, std::string path) {
  while (short_units(path) + 36 <= 250)
    path = dirs.make(path.append("\\\u0141"));
  std::size_t units = short_units(path);
  for (; units + 9 <= 257; units += 9)
    path = dirs.make(path.append("\\dddddddd"));
  for (; units < 251; units += 2)
    path = dirs.make(path.append("\\d"));
  if (short_units(path) != units)
    throw std::runtime_error("8.3 names are not their own short names");
  return path;
}

// The short name too, with its separator and the terminator, must fit in
// MAX_PATH units.
TEST(ShortNameOf, GivesNoShortNameOfMaxPathUnitsOrMore) {
  const ScratchDir scratch;
  ExactDirs dirs;
  const std::string path = short_form_outgrowing(dirs, scratch.path());
  const std::size_t units = short_units(path);
  for (const std::size_t whole : {259U, 260U}) {
    const std::string dir =
        dirs.make(path + "\\" + std::string(whole - units - 1, 'e'));
    ASSERT_EQ(short_units(dir), whole);
    ASSERT_LT(widen(dir).size(), whole - 1);
    expect_short_name(dir + "\\", whole < MAX_PATH ? dir : "");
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
  for (const auto& c : cases)
    expect_short_name(c.start + c.value, c.named, c.start);
}

}  // namespace
