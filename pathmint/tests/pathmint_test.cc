// Runs the real pathmint with environments of the test's own making and
// checks every line it prints and its exit status.

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "compose_path.h"
#include "pathmint_runner.h"
#include "time_suffix.h"

namespace {

using namespace pathmint_test;
using testsupport::exit_status_seen;
using testsupport::kLineEnd;

using Pathmint = PathmintRun;

TEST_F(Pathmint, NameIsDirectorySeparatorPrefixAndGuidDigits) {
  expect_name(pathmint({"TMP=" + dir_}), dir_ + kSep);
  expect_name(pathmint({"TMPDIR=" + dir_}, {"ab"}), dir_ + kSep + "ab");
  expect_name(pathmint({"TEMP=" + dir_}, {"abcdefgh"}), dir_ + kSep + "abcd");
  expect_name(pathmint({"TEMPDIR=" + dir_}, {"ab", "cd"}), dir_ + kSep);
}

TEST_F(Pathmint, PrefixIsTakenAsItIs) {
  const std::string prefixes[] = {"a/b:", "\\:x", "%s%n", "-"};
  for (const std::string& prefix : prefixes)
    expect_name(pathmint({"TMPDIR=" + dir_}, {prefix}),
                dir_ + kSep + prefix.substr(0, 4));
  expect_name(pathmint({"TMPDIR=" + dir_}, {""}), dir_ + kSep);
}

TEST_F(Pathmint, WithoutUsableDirectoryTheNameIsRelative) {
  expect_name(pathmint({}), "");
  expect_name(pathmint({}, {"ab"}), "ab");
  expect_name(pathmint({"TMPDIR=", "TMP=", "TEMPDIR=", "TEMP="}), "");
  expect_name(pathmint({"TMPDIR=" + missing_}, {"ab"}), "ab");
}

TEST_F(Pathmint, EmptyVariablesAreSkippedWhenChoosingTheDirectory) {
  expect_name(pathmint({"TMPDIR=", "TMP=" + dir_}, {"ab"}), dir_ + kSep + "ab");
  expect_name(pathmint({"TMPDIR=", "TMP=", "TEMPDIR=", "TEMP=" + dir_}),
              dir_ + kSep);
}

// Of any two variables, the one earlier in this order wins, whichever comes
// first in the environment: as the first choice when both name existing
// directories, and as the second when the earlier one names a missing
// directory, which the second choice then tries once more.
TEST_F(Pathmint, EarlierVariableWinsAsFirstAndAsSecondChoice) {
  const char* const order[] = {"TMPDIR", "TMP", "TEMPDIR", "TEMP"};
  const std::string other = scratch_.make_dir("other");
  for (std::size_t i = 0; i < std::size(order); ++i) {
    for (std::size_t j = i + 1; j < std::size(order); ++j) {
      const std::string earlier = std::string(order[i]) + "=";
      const std::string later = std::string(order[j]) + "=";
      SCOPED_TRACE(testing::Message() << order[i] << " before " << order[j]);
      expect_name(pathmint({later + other, earlier + dir_}, {"ab"}),
                  dir_ + kSep + "ab");
      expect_name(pathmint({later + other, earlier + missing_}, {"ab"}), "ab");
    }
  }
}

TEST_F(Pathmint, SecondChoiceIsTheFirstVariableSetEvenIfEmpty) {
  // The chosen directory is missing; the second choice is TMPDIR again.
  expect_name(pathmint({"TMPDIR=" + missing_, "TMP=" + dir_}), "");
  // An empty TMPDIR makes TMP the choice but leaves no second one, so an
  // existing TEMP is never tried.
  expect_name(pathmint({"TMPDIR=", "TMP=" + missing_, "TEMP=" + dir_}), "");
}

TEST_F(Pathmint, TrailingSeparatorPrintsADiagnosticLine) {
  expect_name(pathmint({"TMPDIR=" + dir_ + kSep}, {"ab"}),
              diagnostic(kSep[0]) + dir_ + kSep + "ab");
  // A missing directory is probed twice, as first and second choice, and
  // each probe leaves its line.
  expect_name(pathmint({"TMPDIR=" + missing_ + kSep}, {"ab"}),
              diagnostic(kSep[0]) + diagnostic(kSep[0]) + "ab");
}

// The line names the last byte, which for an absolute path is not also
// the first.
TEST_F(Pathmint, RelativeDirectoryEndingInASeparatorNamesItsLastByte) {
  scratch_.make_dir("sub");
  const testsupport::WorkingDirectory in_scratch(dir_);
  expect_name(pathmint({"TMPDIR=sub" + kSep}, {"ab"}),
              diagnostic(kSep[0]) + "sub" + kSep + "ab");
  expect_name(pathmint({"TMPDIR=gone" + kSep}, {"ab"}),
              diagnostic(kSep[0]) + diagnostic(kSep[0]) + "ab");
}

TEST_F(Pathmint, PlainFileIsNotADirectory) {
  const std::string file = scratch_.make_file("plain");
  expect_name(pathmint({"TMPDIR=" + file}), "");
}

TEST_F(Pathmint, VariableNamesMatchWithoutRegardToCase) {
  expect_name(pathmint({"tmpdir=" + dir_}, {"ab"}), dir_ + kSep + "ab");
  expect_name(pathmint({"Temp=" + dir_}), dir_ + kSep);
}

// Each of these values ends in a separator, so one taken would print a
// line; and where a variable of the four follows, it would lose to it.
TEST_F(Pathmint, VariableWhoseNameOnlyBeginsLikeOneOfTheFourIsNotTaken) {
  const std::string odd = dir_ + kSep;
  const struct {
    std::vector<std::string> env;
    std::string before;
  } cases[] = {
      {{"TMPDIRX=" + odd, "TMP=" + dir_}, dir_ + kSep + "ab"},
      {{"TMPX=" + odd, "TEMPDIR=" + dir_}, dir_ + kSep + "ab"},
      {{"tmp_old=" + odd, "TEMPDIR=" + dir_}, dir_ + kSep + "ab"},
      {{"TEMPDIRS=" + odd, "TEMP=" + dir_}, dir_ + kSep + "ab"},
      {{"TEMPX=" + odd}, "ab"},
  };
  for (const auto& c : cases)
    expect_name(pathmint(c.env, {"ab"}), c.before);
}

TEST_F(Pathmint, OverlongValuesArePassedOverUnprobed) {
  for (std::size_t size : {MAX_DIRECTORY_LENGTH + 1, std::size_t{64} * 1024}) {
    // Ending in a separator, but too long to be probed: no diagnostic line.
    std::string huge = dir_ + kSep;
    huge.append(size - dir_.size(), 'h').append(kSep);
    expect_name(pathmint({"TMPDIR=" + huge}, {"ab"}), "ab");
    expect_name(pathmint({"TMPDIR=" + huge, "TMP=" + dir_}, {"ab"}), "ab");
  }
}

TEST_F(Pathmint, NamesAreUniqueOverManyRuns) {
  std::set<std::string> names;
  for (int i = 0; i < 200; ++i)
    names.insert(expect_name(pathmint({"TMPDIR=" + dir_}), dir_ + kSep));
  EXPECT_EQ(names.size(), 200U);
}

TEST_F(Pathmint, FailedWriteIsNotSuccess) {
  for (Stdout stdout_to : {Stdout::kClosed, Stdout::kWriteFails}) {
    const ProgramRun run =
        pathmint({"TMPDIR=" + dir_ + kSep}, {"ab"}, stdout_to);
    EXPECT_EQ(run.status, exit_status_seen(-1));
    EXPECT_EQ(run.err, "");
  }
}

// The time-based part that a run at `reading` should end in: the first
// code of a run always ends in the first symbol.
std::string time_suffix_at(ClockReading reading) {
  const std::string text =
      std::to_string(reading.seconds) + std::to_string(reading.microseconds);
  return std::to_string(digits_hash(text.c_str())) +
         std::string(stamp_code(reading.seconds), 4) + code_alphabet[0];
}

// A time of the C++ library's clock, to the millisecond. The test reads the
// wall clock through it, never through the program's own clock function,
// so that a program whose clock is off cannot agree with itself.
ClockReading clock_reading(std::chrono::system_clock::time_point time) {
  const std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                              time.time_since_epoch())
                              .count();
  return {ms / 1000, static_cast<std::int32_t>(ms % 1000) * 1000};
}

// Whether `suffix` is the time-based part of a reading from `first` to
// `last`, to the millisecond.
bool is_time_suffix_between(const std::string& suffix, ClockReading first,
                            ClockReading last) {
  for (ClockReading reading = first;
       reading.seconds < last.seconds ||
       (reading.seconds == last.seconds &&
        reading.microseconds <= last.microseconds);) {
    if (suffix == time_suffix_at(reading))
      return true;
    reading.microseconds += 1000;
    if (reading.microseconds == 1000000)
      reading = {reading.seconds + 1, 0};
  }
  return false;
}

// Windows advances the system time that the program reads once a clock
// tick (15.6 ms by default), while the C++ library there reads the precise
// time: the program's reading can trail the test's by up to a tick.
constexpr std::chrono::milliseconds kClockTick{16};

TEST_F(Pathmint, WithoutGuidTheUniquePartComesFromTheClock) {
  using std::chrono::system_clock;
  const ClockReading before = clock_reading(system_clock::now() - kClockTick);
  const ProgramRun run = testsupport::run_program(
      PATHMINT_NOGUID_PATH, {"abcdef"}, {"TMPDIR=" + dir_});
  const ClockReading after = clock_reading(system_clock::now());
  EXPECT_EQ(run.status, exit_status_seen(10));
  EXPECT_EQ(run.err, "");

  const std::string start = dir_ + kSep + "abcd";
  const std::string end = kLineEnd;
  ASSERT_GT(run.out.size(), start.size() + end.size());
  ASSERT_EQ(run.out.substr(0, start.size()), start);
  ASSERT_EQ(run.out.substr(run.out.size() - end.size()), end);
  const std::string suffix =
      run.out.substr(start.size(), run.out.size() - start.size() - end.size());
  EXPECT_TRUE(is_time_suffix_between(suffix, before, after))
      << suffix << " is no suffix of a reading during the run";
}

}  // namespace
