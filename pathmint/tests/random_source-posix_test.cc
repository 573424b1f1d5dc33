// Runs the release pathmint under strace with getrandom and the reads of
// /dev/urandom made to fail, to show what the program does when the
// kernel's random source is missing, refuses, or breaks off.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host_command.h"
#include "scratch_dir.h"
#include "strace.h"

namespace {

using testsupport::program_command;
using testsupport::ProgramRun;
using testsupport::run_command;
using testsupport::strace_command;

const std::vector<std::string> kTracedEnv = {testsupport::kTracedAsanOptions};

ProgramRun pathmint_with_getrandom_failing(const char* error) {
  return run_command(
      strace_command({"-o", "/dev/null", "-e", "trace=getrandom", "-e",
                      std::string("inject=getrandom:error=") + error},
                     program_command(PATHMINT_PATH, {"ab"})),
      kTracedEnv);
}

// A run of pathmint whose kernel has no getrandom, with `read_fault` (a
// strace injection on read, or none) and the trace of every read it made,
// each naming the file it read.
struct TracedRun {
  ProgramRun run;
  std::vector<std::string> reads;
};

TracedRun pathmint_without_getrandom(const std::string& read_fault) {
  const testsupport::ScratchDir scratch;
  const std::string log = scratch.path() + "/trace";
  std::vector<std::string> options = {"-y", "-o", log};
  options.insert(options.end(), {"-e", "trace=getrandom,read", "-e",
                                 "inject=getrandom:error=ENOSYS"});
  if (!read_fault.empty())
    options.insert(options.end(), {"-e", "inject=read:" + read_fault});
  const std::vector<std::string> command =
      strace_command(options, program_command(PATHMINT_PATH, {"ab"}));
  TracedRun traced{run_command(command, kTracedEnv), {}};
  std::ifstream trace(log);
  for (std::string line; std::getline(trace, line);) {
    if (line.starts_with("read("))
      traced.reads.push_back(line);
  }
  return traced;
}

// Which read, counting from 1, is the program's own of /dev/urandom: its
// last one. A program linked dynamically, or run by an emulator, reads
// other files first, and an emulator reads /dev/urandom for itself too.
std::size_t urandom_read_number() {
  const TracedRun traced = pathmint_without_getrandom("");
  for (std::size_t n = traced.reads.size(); n > 0; --n) {
    if (traced.reads[n - 1].find("</dev/urandom>") != std::string::npos)
      return n;
  }
  ADD_FAILURE() << "pathmint read no /dev/urandom without getrandom";
  return 0;
}

// The read numbered `number` failed with `error` as strace made it.
void expect_urandom_read_failed(const TracedRun& traced, std::size_t number,
                                const std::string& error) {
  ASSERT_GE(traced.reads.size(), number);
  const std::string& read = traced.reads[number - 1];
  EXPECT_NE(read.find("</dev/urandom>"), std::string::npos) << read;
  EXPECT_NE(read.find(error + " "), std::string::npos) << read;
  EXPECT_NE(read.find("(INJECTED)"), std::string::npos) << read;
}

// "ab", 32 GUID digits of version 4, and the line end.
void expect_guid_part(const ProgramRun& run) {
  EXPECT_EQ(run.status, 10);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.size(), 2 + 32 + 1) << run.out;
  EXPECT_EQ(run.out.substr(2, 32).find_first_not_of("0123456789abcdef"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out[2 + 12], '4') << run.out;
}

// "ab", the hash digits, then four code symbols and the first one: never
// 32 hexadecimal digits.
void expect_clock_part(const ProgramRun& run) {
  EXPECT_EQ(run.status, 10);
  EXPECT_EQ(run.err, "");
  ASSERT_GE(run.out.size(), 2 + 1 + 5 + 1) << run.out;
  EXPECT_LT(run.out.size(), 2 + 32 + 1) << run.out;
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "A\n") << run.out;
}

using GuidSource = testsupport::StraceTest<>;

TEST_F(GuidSource, KernelWithoutGetrandomFallsBackToDevUrandom) {
  expect_guid_part(pathmint_with_getrandom_failing("ENOSYS"));
}

TEST_F(GuidSource, RefusedRandomSourceGivesTheClockBasedPart) {
  expect_clock_part(pathmint_with_getrandom_failing("EPERM"));
}

// The read fails a thousand times over and then works: a program that
// retried a failed read would get its bytes after all, and print a GUID
// rather than never end.
TEST_F(GuidSource, FailedReadOfDevUrandomGivesTheClockBasedPart) {
  const std::size_t number = urandom_read_number();
  ASSERT_GT(number, 0U);
  const std::string reads_failing =
      std::to_string(number) + ".." + std::to_string(number + 1000);
  const TracedRun traced =
      pathmint_without_getrandom("error=EIO:when=" + reads_failing);
  expect_urandom_read_failed(traced, number, "EIO");
  expect_clock_part(traced.run);
}

TEST_F(GuidSource, InterruptedReadOfDevUrandomIsRetried) {
  const std::size_t number = urandom_read_number();
  ASSERT_GT(number, 0U);
  const TracedRun traced =
      pathmint_without_getrandom("error=EINTR:when=" + std::to_string(number));
  expect_urandom_read_failed(traced, number, "EINTR");
  expect_guid_part(traced.run);
}

}  // namespace
