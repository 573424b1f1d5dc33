// The harness's own tests: run_program must show what a child did wrong,
// or every test that trusts it passes over that fault in the programs. Each
// probe does one thing wrong.

#include <gtest/gtest.h>

#include <csignal>

#include "process.h"

namespace {

using testsupport::ProgramRun;
using testsupport::run_program;

// No exit status is negative, so a crash never passes for one, not even
// for the 0 that an empty text or a missing name buffer gives.
TEST(RunProgram, ReportsAChildKilledByASignalAsTheNegatedSignal) {
  const ProgramRun run = run_program(DIES_BY_SIGNAL_PATH, {});
  EXPECT_EQ(run.status, -SIGTERM);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// What "nothing on standard error" rests on.
TEST(RunProgram, CollectsStandardErrorApartFromStandardOutput) {
  const ProgramRun run = run_program(WRITES_TO_STDERR_PATH, {});
  EXPECT_EQ(run.err, "to standard error\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
