#ifndef TAILCLIP_TESTS_TAILCLIP_RUNNER_H_
#define TAILCLIP_TESTS_TAILCLIP_RUNNER_H_

// Runs the real tailclip as a child process, for tests that check its
// output byte for byte and its exit status.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "process.h"

namespace tailclip_test {

using testsupport::exit_status_seen;
using testsupport::kLineEnd;
using testsupport::ProgramRun;
using testsupport::Stdout;

inline ProgramRun tailclip(const std::vector<std::string>& args,
                           Stdout stdout_to = Stdout::kCaptured) {
  return testsupport::run_program(TAILCLIP_PATH, args, {}, stdout_to);
}

inline std::string line(const std::string& text) {
  return text + kLineEnd;
}

struct Case {
  std::vector<std::string> args;
  std::string output;  // without the line end
  int status;          // as main returns it
};

// Runs each case and checks its whole output, its exit status and that
// nothing went to standard error.
inline void expect_runs(std::span<const Case> cases) {
  for (const Case& c : cases) {
    const ProgramRun run = tailclip(c.args);
    std::string args;
    for (const std::string& arg : c.args)
      args += " \"" + arg + "\"";
    SCOPED_TRACE("tailclip" + args);
    EXPECT_EQ(run.out, line(c.output));
    EXPECT_EQ(run.status, exit_status_seen(c.status));
    EXPECT_EQ(run.err, "");
  }
}

// Sets that, as typed, start with a keyword or do not, though a character
// some code page cannot spell stands before or inside one: each gives the
// same line on every platform and in every code page. The text is "a  ".
inline const Case kKeywordAsTypedCases[] = {
    {{"a  ", "\u0141[:space:]x"}, " trimmed len= 0", 0},
    {{"a  ", "\u042e[:strlen:]"}, "a trimmed len= 1", 1},
    {{"a  ", "\u00e9[:strlen:]"}, "a trimmed len= 1", 1},
    {{"a  ", "[:spa\u0416ce:]"}, " trimmed len= 0", 0},
    // U+015B ends in the byte of "[".
    {{"a  ", "\u015b:space:]"}, " trimmed len= 0", 0},
    {{"a  ", "[:strlen:]\u0416"}, "a   no-trim len= 3", 3},
    {{"a  ", "[:space:]\u0416a"}, "a trimmed len= 1", 1},
};

}  // namespace tailclip_test

#endif  // TAILCLIP_TESTS_TAILCLIP_RUNNER_H_
