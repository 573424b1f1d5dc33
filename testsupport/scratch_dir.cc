#include "scratch_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

ScratchDir::ScratchDir() {
  std::random_device random;
  const fs::path base = scratch_base();
  for (;;) {
    fs::path candidate = base / ("scratch-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      path_ = candidate.string();
      return;
    }
  }
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchDir::make_dir(const std::string& name) const {
  fs::path dir = fs::path(path_) / name;
  fs::create_directories(dir);
  return dir.string();
}

std::string ScratchDir::make_file(const std::string& name) const {
  fs::path file = fs::path(path_) / name;
  if (!std::ofstream(file))
    throw std::runtime_error("cannot create " + file.string());
  return file.string();
}

}  // namespace testsupport
