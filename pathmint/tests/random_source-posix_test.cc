// Runs the release pathmint under strace with getrandom and the reads of
// /dev/urandom made to fail, to show what the program does when the
// kernel's random source is missing, refuses, breaks off, or gives fewer
// bytes than asked for.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "host_command-posix.h"
#include "scratch_dir.h"
#include "strace-posix.h"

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

// A run of pathmint whose kernel has no getrandom, with `faults` (strace
// injections on openat and read, "read:error=EIO" for one) and the trace of
// every file it opened and read, each read naming the file.
struct TracedRun {
  ProgramRun run;
  std::vector<std::string> opens;
  std::vector<std::string> reads;
};

TracedRun pathmint_without_getrandom(const std::vector<std::string>& faults) {
  const testsupport::ScratchDir scratch;
  const std::string log = scratch.path() + "/trace";
  std::vector<std::string> options = {"-y", "-o", log};
  options.insert(options.end(), {"-e", "trace=getrandom,openat,read", "-e",
                                 "inject=getrandom:error=ENOSYS"});
  for (const std::string& fault : faults)
    options.insert(options.end(), {"-e", "inject=" + fault});
  const std::vector<std::string> command =
      strace_command(options, program_command(PATHMINT_PATH, {"ab"}));
  TracedRun traced{run_command(command, kTracedEnv), {}, {}};
  std::ifstream trace(log);
  for (std::string line; std::getline(trace, line);) {
    if (line.starts_with("openat("))
      traced.opens.push_back(line);
    else if (line.starts_with("read("))
      traced.reads.push_back(line);
  }
  return traced;
}

// Which of `calls`, counting from 1, is the program's own that holds
// `mark`: the last one. A program linked dynamically, or run by an
// emulator, opens and reads other files first, and an emulator opens and
// reads /dev/urandom for itself too.
std::size_t last_call_with(const std::vector<std::string>& calls,
                           const std::string& mark) {
  for (std::size_t n = calls.size(); n > 0; --n) {
    if (calls[n - 1].find(mark) != std::string::npos)
      return n;
  }
  ADD_FAILURE() << "pathmint made no call with " << mark
                << " without getrandom";
  return 0;
}

std::size_t urandom_read_number() {
  return last_call_with(pathmint_without_getrandom({}).reads, "</dev/urandom>");
}

std::size_t urandom_open_number() {
  return last_call_with(pathmint_without_getrandom({}).opens,
                        "\"/dev/urandom\"");
}

// A pipe that gives its readers `packets`, one a read and each whole, then
// the end of the file: a random device that answers a read with fewer
// bytes than asked for. Its read end stays open in the programs the test
// starts, where strace can make an openat of /dev/urandom return it.
class PacketPipe {
 public:
  explicit PacketPipe(const std::vector<std::string>& packets) {
    int fds[2];
    // O_DIRECT: each write is a packet of its own, which a read never
    // runs on past.
    if (pipe2(fds, O_DIRECT) != 0)
      throw std::system_error(errno, std::generic_category(), "pipe2");
    read_fd_ = fds[0];
    for (const std::string& packet : packets)
      EXPECT_EQ(write(fds[1], packet.data(), packet.size()),
                static_cast<ssize_t>(packet.size()));
    close(fds[1]);
  }
  ~PacketPipe() { close(read_fd_); }
  PacketPipe(const PacketPipe&) = delete;
  PacketPipe& operator=(const PacketPipe&) = delete;

  int read_fd() const { return read_fd_; }

 private:
  int read_fd_ = -1;
};

// How `packets` split the bytes, as "8+8".
std::string split_of(const std::vector<std::string>& packets) {
  std::string split;
  for (const std::string& packet : packets) {
    if (!split.empty())
      split += '+';
    split += std::to_string(packet.size());
  }
  return split.empty() ? "0" : split;
}

// A run in which the program's open of /dev/urandom, numbered `number`
// among its openat calls, gives it the read end of `device` instead.
TracedRun pathmint_reading(const PacketPipe& device, std::size_t number) {
  return pathmint_without_getrandom(
      {"openat:retval=" + std::to_string(device.read_fd()) +
       ":when=" + std::to_string(number)});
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

TEST(GuidSource, KernelWithoutGetrandomFallsBackToDevUrandom) {
  expect_guid_part(pathmint_with_getrandom_failing("ENOSYS"));
}

TEST(GuidSource, RefusedRandomSourceGivesTheClockBasedPart) {
  expect_clock_part(pathmint_with_getrandom_failing("EPERM"));
}

// The read fails a thousand times over and then works: a program that
// retried a failed read would get its bytes after all, and print a GUID
// rather than never end.
TEST(GuidSource, FailedReadOfDevUrandomGivesTheClockBasedPart) {
  const std::size_t number = urandom_read_number();
  ASSERT_GT(number, 0U);
  const std::string reads_failing =
      std::to_string(number) + ".." + std::to_string(number + 1000);
  const TracedRun traced =
      pathmint_without_getrandom({"read:error=EIO:when=" + reads_failing});
  expect_urandom_read_failed(traced, number, "EIO");
  expect_clock_part(traced.run);
}

TEST(GuidSource, InterruptedReadOfDevUrandomIsRetried) {
  const std::size_t number = urandom_read_number();
  ASSERT_GT(number, 0U);
  const TracedRun traced = pathmint_without_getrandom(
      {"read:error=EINTR:when=" + std::to_string(number)});
  expect_urandom_read_failed(traced, number, "EINTR");
  expect_guid_part(traced.run);
}

// Sixteen bytes in two halves, and the GUID digits they make: the version
// and variant bits set in bytes 6 and 8.
const std::string kFirstHalf = "\x01\x23\x45\x67\x89\xAB\xCD\xEF";
const std::string kSecondHalf = "\xFE\xDC\xBA\x98\x76\x54\x32\x10";
const std::string kTheirDigits = "0123456789ab4defbedcba9876543210";

// However the device splits its bytes, the GUID is made of the first
// sixteen, in the order read. A read takes no more than is still missing:
// the rest of a longer packet is dropped, never written past the sixteen.
TEST(GuidSource, GuidIsMadeOfTheBytesReadHoweverTheDeviceSplitsThem) {
  const std::size_t number = urandom_open_number();
  ASSERT_GT(number, 0U);
  const std::vector<std::string> splits[] = {
      {kFirstHalf + kSecondHalf},
      {kFirstHalf, kSecondHalf},
      {kFirstHalf.substr(0, 1), kFirstHalf.substr(1) + kSecondHalf},
      {kFirstHalf, kSecondHalf + kFirstHalf},
  };
  for (const std::vector<std::string>& packets : splits) {
    SCOPED_TRACE("the device gives " + split_of(packets) + " bytes");
    const PacketPipe device(packets);
    const TracedRun traced = pathmint_reading(device, number);
    EXPECT_EQ(traced.run.out, "ab" + kTheirDigits + "\n");
    EXPECT_EQ(traced.run.status, 10);
  }
}

// A device that ends before it has given all sixteen bytes leaves some
// never read: no GUID can be made of them.
TEST(GuidSource, DeviceEndingEarlyGivesTheClockBasedPart) {
  const std::size_t number = urandom_open_number();
  ASSERT_GT(number, 0U);
  const std::vector<std::string> cut_short[] = {
      {},
      {kFirstHalf},
      {kFirstHalf, kSecondHalf.substr(0, 7)},
  };
  for (const std::vector<std::string>& packets : cut_short) {
    SCOPED_TRACE("the device gives " + split_of(packets) + " bytes");
    const PacketPipe device(packets);
    expect_clock_part(pathmint_reading(device, number).run);
  }
}

}  // namespace
