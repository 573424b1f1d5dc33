// For the test of the Windows hardening check, built with the programs'
// flags, -fno-exceptions among them: it takes the end of a text with
// std::string_view::substr, which checks its bounds and throws where they
// are wrong, and so brings C++'s exception runtime into the program all
// the same.

#include <cstddef>
#include <string_view>

int main(int argc, char** argv) {
  const std::string_view name(argv[0]);
  return static_cast<int>(name.substr(static_cast<std::size_t>(argc)).size());
}
