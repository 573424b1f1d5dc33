// A probe for the harness's own tests: writes one line to standard error
// and nothing to standard output, and exits with 0.

#include <cstdio>

int main() {
  return std::fputs("to standard error\n", stderr) < 0 ? 1 : 0;
}
