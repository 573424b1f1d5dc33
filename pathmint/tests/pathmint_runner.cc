/*
 * Starts the program at PATHMINT_PATH and checks what it printed. The ProgramRun from pathmint()
 * goes to expect_name(), which splits the output into known text, 32 digits and line end.
 * Mismatches are non-fatal gtest failures, so the test carries on.
 */
#include "pathmint_runner.h"

#include <string_view>

namespace pathmint_test {

using testsupport::exit_status_seen;
using testsupport::kLineEnd;

ProgramRun pathmint(const std::vector<std::string>& env,
                    const std::vector<std::string>& args, Stdout stdout_to) {
  return testsupport::run_program(PATHMINT_PATH, args, env, stdout_to);
}

std::string diagnostic(char separator) {
  return std::string("*p = ") + separator + kLineEnd;
}

namespace {

// The 32 digits of a GUID as pathmint makes them: lower-case hexadecimal,
// of a version-4 GUID of the RFC variant.
void expect_guid_digits(const std::string& digits) {
  EXPECT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos)
      << digits;
  EXPECT_EQ(digits[12], '4') << digits;
  // High half of byte 8: the variant's top bits 10 allow 1000 to 1011, so 8 to b.
  EXPECT_NE(std::string_view("89ab").find(digits[16]), std::string_view::npos)
      << digits;
}

}  // namespace

std::string expect_name(const ProgramRun& run, const std::string& before,
                        int status) {
  EXPECT_EQ(run.status, exit_status_seen(status));
  EXPECT_EQ(run.err, "");
  const std::string end = kLineEnd;
  const std::size_t size = before.size() + 32 + end.size();
  EXPECT_EQ(run.out.size(), size) << run.out;
  // EXPECT_EQ does not return, and on short output substr could throw or the digit checks index
  // past the end.
  if (run.out.size() != size)
    return "";
  EXPECT_EQ(run.out.substr(0, before.size()), before);
  std::string digits = run.out.substr(before.size(), 32);
  expect_guid_digits(digits);
  EXPECT_EQ(run.out.substr(before.size() + 32), end);
  return digits;
}

}  // namespace pathmint_test
