// Both programs seed the stack protector's guard themselves, in a
// constructor of consoletext's that runs before libssp's own: libssp would
// seed it through the CryptoAPI, whose provider takes longer to load than
// all the rest of a run. What the seeding is for: the CryptoAPI stays
// unloaded, and the guard is as random as libssp would make it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "loaded_dlls-win32.h"
#include "process.h"

namespace {

using testsupport::DllsLoaded;
using testsupport::ProgramRun;

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

TEST(StackGuard, NeitherProgramLoadsTheCryptoApi) {
  const struct {
    const char* program;
    std::vector<std::string> args;
    std::uint32_t status;
  } cases[] = {
      {PATHMINT_PATH, {"ab"}, 10},
      {TAILCLIP_PATH, {"abc  ", "x"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const DllsLoaded run = testsupport::run_noting_dlls(c.program, c.args);
    EXPECT_EQ(run.status, c.status);
    // A run in which no load was seen would show nothing.
    EXPECT_TRUE(has(run.names, "kernel32.dll"));
    for (const char* provider : {"crypt32.dll", "rsaenh.dll"})
      EXPECT_FALSE(has(run.names, provider)) << provider;
  }
}

// A byte of a random guard has, in the next run, the value it had once in
// 256 runs. That one of its 8 bytes has the same value in all of 8 runs
// happens once in 2^53 runs of this test, while a byte that nothing seeds
// has it every time.
constexpr int kRuns = 8;

TEST(StackGuard, IsSeededInFullAndAfreshInEachRun) {
  constexpr std::size_t kBytes = sizeof(void*);
  std::vector<std::string> guards;
  for (int i = 0; i < kRuns; ++i) {
    const ProgramRun run = testsupport::run_program(PRINT_STACK_GUARD_PATH, {});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.out.size(), 2 * kBytes + 2) << run.out;
    guards.push_back(run.out.substr(0, 2 * kBytes));
  }
  for (std::size_t byte = 0; byte < kBytes; ++byte) {
    std::set<std::string> values;
    for (const std::string& guard : guards)
      values.insert(guard.substr(2 * byte, 2));
    EXPECT_GT(values.size(), 1U)
        << "byte " << byte << " is " << *values.begin() << " in every run";
  }
}

}  // namespace
