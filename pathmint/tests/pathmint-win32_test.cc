// What pathmint does with Windows paths: both separators, and directories
// and prefixes in the output code page, the console's when there is one,
// else the ANSI one. The tests run in a German locale: ANSI code page 1252,
// console code page 850.

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "exact_dirs-win32.h"
#include "name_buffer.h"
#include "pathmint_runner.h"
#include "process-win32.h"

namespace {

using namespace pathmint_test;
using testsupport::ChildConsole;
using testsupport::ExactDirs;
using testsupport::widen;

const std::string kYuri = "\u042e\u0440\u0438\u0439";
const std::string kNihongo = "\u65e5\u672c\u8a9e";

// The expected names are the scratch directory's UTF-8 path followed by
// bytes of a code page, which holds only while that path is ASCII.
class PathmintOnWindows : public PathmintRun {
 protected:
  void SetUp() override {
    for (const char c : dir_)
      ASSERT_TRUE(c > '\0' && c < '\x7F') << "scratch path not ASCII: " << dir_;
  }
};

TEST_F(PathmintOnWindows, SlashAndBackslashBothEndADirectory) {
  expect_name(pathmint({"TMPDIR=" + dir_ + "\\"}, {"ab"}),
              diagnostic('\\') + dir_ + "\\ab");
  expect_name(pathmint({"TMPDIR=" + dir_ + "/"}, {"ab"}),
              diagnostic('/') + dir_ + "/ab");
}

// The directory is tested as it is printed: Windows would take "dir " for
// "dir", and the name would then point into a directory that is not there.
TEST_F(PathmintOnWindows, TrailingBlankIsPartOfTheDirectory) {
  expect_name(pathmint({"TMP=" + dir_ + " "}, {"ab"}), "ab");
  expect_name(pathmint({"TMP=" + dir_ + " \\"}, {"ab"}),
              diagnostic('\\') + diagnostic('\\') + "ab");
}

// An environment block can hold a name twice in different letter case; the
// first entry wins, as in Windows' own lookup.
TEST_F(PathmintOnWindows, FirstOfTwoEntriesDifferingInCaseWins) {
  expect_name(pathmint({"TMP=" + missing_, "tmp=" + dir_}, {"ab"}), "ab");
  expect_name(pathmint({"tmp=" + dir_, "TMP=" + missing_}, {"ab"}),
              dir_ + "\\ab");
}

TEST_F(PathmintOnWindows, DirectoryIsPrintedInTheConsoleCodePage) {
  const std::string juergen = scratch_.make_dir("J\u00fcrgen");
  const std::string yuri = scratch_.make_dir(kYuri);
  // As many three-byte characters as a name holds: in UTF-8 far more bytes
  // than twice its UTF-16 units.
  std::string nihongo;
  while (dir_.size() + 1 + nihongo.size() + kNihongo.size() <=
         MAX_DIRECTORY_LENGTH)
    nihongo += kNihongo;
  const std::string mostly_nihongo = scratch_.make_dir(nihongo);
  const struct {
    unsigned code_page;
    std::string dir;
    std::string printed;  // what follows dir_ and a backslash
  } cases[] = {
      {850, juergen, "J\x81rgen"},
      {1252, juergen, "J\xFCrgen"},
      {65001, juergen, "J\xC3\xBCrgen"},
      {65001, yuri, "\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9"},
      {65001, mostly_nihongo, nihongo},  // the UTF-8 of the test itself
  };
  for (const auto& c : cases) {
    const ChildConsole console(c.code_page);
    expect_name(pathmint({"TMP=" + c.dir}, {"ab"}),
                dir_ + "\\" + c.printed + "\\ab");
  }
}

TEST_F(PathmintOnWindows, WithoutAConsoleTheDirectoryIsInTheAnsiCodePage) {
  ASSERT_EQ(GetACP(), 1252U) << "the tests expect the locale CTest sets";
  const std::string juergen = scratch_.make_dir("J\u00fcrgen");
  expect_name(pathmint({"TMP=" + juergen}, {"ab"}), dir_ + "\\J\xFCrgen\\ab");
}

bool is_plain_ascii(const std::string& text) {
  return std::ranges::all_of(
      text, [](char c) { return c > ' ' && c < '\x7F' && c != '?'; });
}

// The long form of `path`, empty when nothing is there or when it is too
// long for the buffer, which then holds nothing written.
std::wstring long_path_of(const std::string& path) {
  wchar_t long_path[MAX_PATH];
  const DWORD length =
      GetLongPathNameW(widen(path).c_str(), long_path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH)
    return L"";
  return long_path;
}

// `out` after its first line, which must be the one a value ending in
// `separator` causes; all of `out` where the value ends in none ('\0').
std::string after_diagnostic(const std::string& out, char separator) {
  if (separator == '\0')
    return out;
  const std::string line = diagnostic(separator);
  EXPECT_TRUE(out.starts_with(line)) << out;
  return out.substr(std::min(out.size(), line.size()));
}

// Checks a run whose name is a directory other than `dir`, then "ab" and
// the digits: the directory must be spelt in plain ASCII (no "?", no
// look-alike), name `dir` itself, and end in `separator`, the one the value
// ended in, after the line it causes; a backslash where the value had none.
void expect_short_name(const ProgramRun& run, const std::string& dir,
                       char separator = '\0') {
  EXPECT_EQ(run.status, 10);
  EXPECT_EQ(run.err, "");
  const std::string out = after_diagnostic(run.out, separator);
  const std::string end =
      std::string(1, separator != '\0' ? separator : '\\') + "ab";
  const std::size_t at = out.rfind(end);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_EQ(out.size(), at + end.size() + 32 + 2) << run.out;
  const std::string printed = out.substr(0, at);
  EXPECT_TRUE(is_plain_ascii(printed)) << printed;
  EXPECT_EQ(long_path_of(printed + "\\"), widen(dir + "\\")) << printed;
}

TEST_F(PathmintOnWindows, DirectoryTheCodePageCannotSpellGoesByItsShortName) {
  const std::string yuri = scratch_.make_dir("\u042e\u0440\u0438\u0439");
  const std::string juergen = scratch_.make_dir("J\u00fcrgen");
  // Best fit would print Lukasz, another directory that exists.
  const std::string lukasz = scratch_.make_dir("\u0141ukasz");
  scratch_.make_dir("Lukasz");
  const struct {
    unsigned code_page;
    std::string dir;
    char separator;  // that the value ends in, if any
  } cases[] = {
      {850, yuri, '\0'},    {850, yuri, '\\'},    {850, yuri, '/'},
      {850, lukasz, '\0'},  {1252, lukasz, '\0'}, {1252, lukasz, '/'},
      {932, juergen, '\0'},  // best fit would print Jurgen
  };
  for (const auto& c : cases) {
    const std::string value =
        c.dir + (c.separator != '\0' ? std::string(1, c.separator) : "");
    SCOPED_TRACE(value);
    const ChildConsole console(c.code_page);
    expect_short_name(pathmint({"TMP=" + value}, {"ab"}), c.dir, c.separator);
  }
  expect_short_name(pathmint({"TMP=" + lukasz}, {"ab"}), lukasz);
}

// On a volume that keeps no short names, the short-name query gives the
// long name back: a directory that the code page cannot spell has then no
// spelling there at all, and is passed over untried, with no "*p = " line,
// as if it did not exist, and TEMP is not tried after TMP. The pathmint of
// PATHMINT_NO_SHORT_NAMES_PATH has such a query.
TEST_F(PathmintOnWindows, DirectoryWithoutSpellableShortNameIsPassedOver) {
  const std::string yuri = scratch_.make_dir(kYuri);
  const ChildConsole console(850);
  for (const char* separator : {"", "\\", "/"}) {
    SCOPED_TRACE(separator);
    expect_name(
        testsupport::run_program(PATHMINT_NO_SHORT_NAMES_PATH, {"ab"},
                                 {"TMP=" + yuri + separator, "TEMP=" + dir_}),
        "ab");
  }
  // Where the code page spells it, the directory is taken as spelt.
  const ChildConsole utf8(65001);
  expect_name(testsupport::run_program(PATHMINT_NO_SHORT_NAMES_PATH, {"ab"},
                                       {"TMP=" + yuri + "\\"}),
              diagnostic('\\') + yuri + "\\ab");
}

// A directory below the scratch one whose UTF-8 path is exactly `bytes`
// bytes long: parts of `part` while they fit, then as many letters as are
// left. In a UTF-8 console that is its length as printed.
std::string deep_dir(const testsupport::ScratchDir& scratch,
                     const std::string& part, std::size_t bytes) {
  std::string path = scratch.path();
  while (path.size() + 1 + part.size() + 2 <= bytes)
    path += "\\" + part;
  const std::size_t letters = bytes - path.size() - 1;
  path.append(1, '\\').append(letters, 'd');
  return scratch.make_dir(path.substr(scratch.path().size() + 1));
}

// The short form of `path`, empty when nothing is there.
std::wstring short_path_of(const std::string& path) {
  wchar_t short_path[MAX_PATH];
  if (GetShortPathNameW(widen(path).c_str(), short_path, MAX_PATH) == 0)
    return L"";
  return short_path;
}

// Two or three bytes a character make a deep directory too long for a name
// in a UTF-8 console, though its short name fits and names it.
TEST_F(PathmintOnWindows, DirectoryTooLongAsSpeltGoesByItsShortName) {
  const struct {
    unsigned code_page;
    std::string dir;
  } cases[] = {
      {65001,
       deep_dir(scratch_, kYuri + kYuri + kYuri, MAX_DIRECTORY_LENGTH + 1)},
      {65001, deep_dir(scratch_, kNihongo + kNihongo, 291)},
      // Two bytes a character: some 230 in all.
      {932, deep_dir(scratch_, kNihongo + kNihongo, 320)},
      // Parts longer than 8.3 names have short names, ASCII ones too.
      {1252,
       deep_dir(scratch_, std::string(20, 'a'), MAX_DIRECTORY_LENGTH + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    const ChildConsole console(c.code_page);
    expect_short_name(pathmint({"TMP=" + c.dir}, {"ab"}), c.dir);
  }
}

TEST_F(PathmintOnWindows, DirectoryThatFitsAsSpeltIsPrintedAsSpelt) {
  const ChildConsole console(65001);
  const std::string longest =
      deep_dir(scratch_, kYuri + kYuri, MAX_DIRECTORY_LENGTH);
  expect_name(pathmint({"TMP=" + longest}, {"ab"}), longest + "\\ab");
}

// Parts that are 8.3 names are their own short names; only the last one has
// a shorter one, which does not make the whole short enough.
TEST_F(PathmintOnWindows, DirectoryTooLongEvenByItsShortNameIsPassedOver) {
  const ChildConsole console(65001);
  std::string path = dir_;
  while (path.size() + 9 <= MAX_DIRECTORY_LENGTH)
    path += "\\dddddddd";
  const std::string dir =
      scratch_.make_dir(path.substr(dir_.size() + 1) + "\\" + kYuri + kYuri);
  const std::wstring short_path = short_path_of(dir);
  ASSERT_LT(short_path.size(), dir.size());
  ASSERT_GT(short_path.size(), MAX_DIRECTORY_LENGTH);
  expect_name(pathmint({"TMP=" + dir + "\\"}, {"ab"}), "ab");
}

// The identity of what `path` names, read as the path functions read it;
// none when nothing is there.
std::optional<FILE_ID_INFO> file_id(const std::wstring& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return std::nullopt;
  FILE_ID_INFO id{};
  const BOOL known =
      GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id);
  CloseHandle(file);
  if (known == FALSE)
    return std::nullopt;
  return id;
}

// The directory of a run that printed a name after "*p = " lines only: a
// directory, then "ab" and the digits.
std::string printed_directory(const ProgramRun& run) {
  const std::size_t digits_and_end =
      32 + std::string(testsupport::kLineEnd).size();
  std::string before = run.out.substr(
      0, run.out.size() - std::min(run.out.size(), digits_and_end));
  expect_name(run, before);
  for (const char separator : {'\\', '/'}) {
    const std::string line = diagnostic(separator);
    while (before.starts_with(line))
      before.erase(0, line.size());
  }
  if (!before.ends_with("ab")) {
    ADD_FAILURE() << "no name in " << run.out;
    return "";
  }
  return before.substr(0, before.size() - 2);
}

// Whether `printed`, read in `code_page` and used as a script would use it,
// names the directory `dir`, a UTF-8 path taken by its exact name.
testing::AssertionResult names_directory(const std::string& printed,
                                         unsigned code_page,
                                         const std::string& dir) {
  wchar_t wide[MAX_PATH];
  if (MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, printed.c_str(), -1,
                          wide, MAX_PATH) == 0)
    return testing::AssertionFailure() << printed << " is not text";
  const std::optional<FILE_ID_INFO> printed_id = file_id(wide);
  const std::optional<FILE_ID_INFO> dir_id = file_id(L"\\\\?\\" + widen(dir));
  if (!dir_id)
    return testing::AssertionFailure() << dir << " is missing";
  if (!printed_id)
    return testing::AssertionFailure() << printed << " names nothing";
  if (printed_id->VolumeSerialNumber != dir_id->VolumeSerialNumber ||
      std::memcmp(&printed_id->FileId, &dir_id->FileId,
                  sizeof dir_id->FileId) != 0)
    return testing::AssertionFailure()
           << printed << " names another directory than " << dir;
  return testing::AssertionSuccess();
}

// Checks that a run printed a name in the directory `dir`, as
// names_directory tells, or, when `dir` is empty, in none.
void expect_directory(const ProgramRun& run, unsigned code_page,
                      const std::string& dir) {
  const std::string printed = printed_directory(run);
  if (dir.empty())
    EXPECT_EQ(printed, "") << "a directory where none was named";
  else
    EXPECT_TRUE(names_directory(printed, code_page, dir));
}

// `path` with a slash for each backslash.
std::string slashed(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

// Windows drops a path's trailing blanks and dots, but keeps them before a
// separator, except for one dot: "P \" is "P ", "P..\" is "P.". The name is
// tested with its separator, so the directory printed, by its short name or
// as spelt, must be the one so named, even where its twin "P" exists, and
// none where nothing is so named. A value in the \\?\ or \??\ form names
// what it spells, "P." included; one in the \\.\ or //?/ form is made full
// as a plain one is, and the short name of a //?/ one starts with \\?\,
// where a slash is no separator. Cyrillic goes by its short name in 850
// and 1252 and as spelt in 65001; a directory over 222 bytes goes by its
// short name in all three.
TEST_F(PathmintOnWindows, TrailingBlanksAndDotsNameOneDirectoryByEitherName) {
  // Each kind twice: with twins, and alone.
  const struct {
    std::string plain;
    std::string alone;
  } kinds[] = {
      {scratch_.make_dir("twins\\" + kYuri),
       scratch_.make_dir("alone\\" + kYuri)},
      {deep_dir(scratch_, std::string(20, 'a'), MAX_DIRECTORY_LENGTH + 1),
       deep_dir(scratch_, std::string(20, 'b'), MAX_DIRECTORY_LENGTH + 1)},
  };
  for (const auto& [plain, alone] : kinds) {
    SCOPED_TRACE(plain);
    ExactDirs exact;
    const std::string blank = exact.make(plain + " ");
    const std::string dot = exact.make(plain + ".");
    const struct {
      std::string value;
      std::string dir;  // the one it names, or none
    } cases[] = {
        {plain + " ", blank},
        {alone + " ", ""},
        {plain + "..", dot},
        {alone + "..", ""},
        {plain + " \\", blank},
        {alone + " \\", ""},
        {"\\\\?\\" + plain + ".", dot},
        {"\\\\?\\" + alone + ".", ""},
        {"\\\\?\\" + plain + " ", blank},
        {"\\??\\" + plain + ".", dot},
        {"\\??\\" + alone + ".", ""},
        {"\\\\.\\" + plain + "..", dot},
        {"\\\\.\\" + alone + "..", ""},
        {"\\\\.\\" + plain + " \\", blank},
        {"//?/" + slashed(plain) + "/", plain},
        {"//?/" + slashed(alone) + "/", alone},
        {"//?/" + slashed(plain) + "../", dot},
        {"//?/" + slashed(alone) + "../", ""},
        {"//?/" + slashed(plain) + " /", blank},
    };
    for (const unsigned code_page : {850U, 1252U, 65001U}) {
      const ChildConsole console(code_page);
      for (const auto& c : cases) {
        SCOPED_TRACE("code page " + std::to_string(code_page) + ", TMP=\"" +
                     c.value + "\"");
        expect_directory(pathmint({"TMP=" + c.value}, {"ab"}), code_page,
                         c.dir);
      }
    }
  }
}

TEST_F(PathmintOnWindows, UnspellableMissingDirectoryIsPassedOverSilently) {
  const ChildConsole console(850);
  // An ASCII one ending in a separator leaves a line for each probe; this
  // one has no short name, and is never probed.
  expect_name(pathmint({"TMP=" + dir_ + "\\\u041d\u0435\u0442\\"}, {"ab"}),
              "ab");
  expect_name(pathmint({"TMP=" + dir_ + "\\\u041d\u0435\u0442", "TEMP=" + dir_},
                       {"ab"}),
              "ab");
}

// Checks a run with TMP set to `value`, which names no directory: the name
// has none, after a line for each of the two choices where `value` ends in
// a separator.
void expect_tried_in_vain(const std::string& value) {
  SCOPED_TRACE("TMP=\"" + value + "\"");
  const char last = value.back();
  std::string lines;
  if (last == '\\' || last == '/')
    lines = diagnostic(last) + diagnostic(last);
  expect_name(pathmint({"TMP=" + value}, {"ab"}), lines + "ab");
}

// A plain file is tried as a directory is, and is none, whether it goes by
// its short name or as spelt.
TEST_F(PathmintOnWindows, PlainFileIsTriedWhateverItsSpelling) {
  const std::string files[] = {scratch_.make_file("file.txt"),
                               scratch_.make_file("\u0141file")};
  for (const unsigned code_page : {850U, 1252U, 65001U}) {
    SCOPED_TRACE(code_page);
    const ChildConsole console(code_page);
    for (const std::string& file : files) {
      for (const char* separator : {"", "\\", "/"})
        expect_tried_in_vain(file + separator);
    }
  }
}

TEST_F(PathmintOnWindows, TrailByteThatLooksLikeABackslashEndsNoDirectory) {
  const ChildConsole console(932);
  // U+30BD is 0x83 0x5C in code page 932.
  const std::string so = scratch_.make_dir("\u30bd");
  expect_name(pathmint({"TMP=" + so}, {"ab"}), dir_ + "\\\x83\x5C\\ab");
}

TEST_F(PathmintOnWindows, PrefixKeepsWholeCharactersOfTheCodePage) {
  const struct {
    unsigned code_page;
    std::string prefix;
    std::string printed;
  } cases[] = {
      {65001, "\u65e5\u672c\u8a9e", "\xE6\x97\xA5"},
      {65001, "\u20ac", "\xE2\x82\xAC"},
      {65001, "\U0001F600", "\xF0\x9F\x98\x80"},
      {65001, "ab\u65e5", "ab"},
      {65001, "\u65e5\u672ca", "\xE6\x97\xA5"},  // nothing after the cut
      {932, "a\u65e5\u672cb", "a\x93\xFA"},
      {65001, "\u00e9t\u00e9", "\xC3\xA9t"},
      {932, "a\u65e5\u672c", "a\x93\xFA"},
      {932, "\u65e5\u672c\u8a9e", "\x93\xFA\x96\x7B"},
      // Left out, and so taking no room: unspellable in 850.
      {850, "\u0416\u0141abcd", "abcd"},
      {850, "\uff02a\uff02b", "ab"},
  };
  for (const auto& c : cases) {
    const ChildConsole console(c.code_page);
    expect_name(pathmint({"TMP=" + dir_}, {c.prefix}), dir_ + "\\" + c.printed);
  }
}

TEST_F(PathmintOnWindows, FullwidthQuoteNeverSplitsTheArgument) {
  const ChildConsole console(850);
  expect_name(pathmint({"TMP=" + dir_}, {"a\uff02 b\uff02 c"}),
              dir_ + "\\a b ");
}

}  // namespace
