// A probe for the harness's own tests: ends by a signal that leaves no
// core file behind, as a crash ends a program.

#include <csignal>

int main() {
  static_cast<void>(std::raise(SIGTERM));
  return 0;
}
