#include "scratch_dir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// Paths go to and from the tests in UTF-8, which on Windows is not what a
// narrow path means.
std::string utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path from_utf8(const std::string& text) {
  return {std::u8string(text.begin(), text.end())};
}

// An 8.3 name such as "1a2b3c4d.tmp", which on Windows is its own short
// name: a path below it has no shorter spelling than the one a test makes.
std::string scratch_name(unsigned number) {
  char name[16];  // 8 digits of a 32-bit number, ".tmp" and a terminator
  static_cast<void>(std::snprintf(name, sizeof name, "%08x.tmp", number));
  return name;
}

}  // namespace

ScratchDir::ScratchDir() {
  std::random_device random;
  const fs::path base = scratch_base();
  for (;;) {
    fs::path candidate = base / scratch_name(random());
    if (fs::create_directory(candidate)) {
      path_ = utf8(candidate);
      return;
    }
  }
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  fs::remove_all(from_utf8(path_), ignored);
}

std::string ScratchDir::make_dir(const std::string& name) const {
  const fs::path dir = from_utf8(path_) / from_utf8(name);
  fs::create_directories(dir);
  return utf8(dir);
}

std::string ScratchDir::make_file(const std::string& name) const {
  const fs::path file = from_utf8(path_) / from_utf8(name);
  if (!std::ofstream(file))
    throw std::runtime_error("cannot create " + utf8(file));
  return utf8(file);
}

WorkingDirectory::WorkingDirectory(const std::string& path)
    : previous_(fs::current_path()) {
  fs::current_path(from_utf8(path));
}

WorkingDirectory::~WorkingDirectory() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

}  // namespace testsupport
