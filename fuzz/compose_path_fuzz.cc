// Fuzzes compose_path with the directory argument, the four environment
// variables and the prefix taken from the input, and checks the shape of
// every name it builds.
//
// Input: a flags byte, then six fields separated by zero bytes: the
// directory, TMPDIR, TMP, TEMPDIR, TEMP and the prefix. Flag bits 0-3 set
// the four variables, bit 4 passes the directory and bit 5 the prefix (else
// they are absent). Bits 6 and 7 make the directory and TMPDIR real: the
// field becomes the name of a new directory in a scratch folder.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "compose_path.h"

namespace {

void require(bool condition) {
  if (!condition)
    std::abort();
}

std::string scratch;

// The scratch folder goes at exit, with anything an input left in it (a
// directory made inside the other outlives its rmdir).
void remove_scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

bool is_directory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The candidate the name must start with, decided from the file system
// itself.
const char* expected_directory(const char* dir, const char* fallback) {
  for (const char* candidate : {dir, fallback}) {
    if (candidate != nullptr && candidate[0] != '\0' &&
        std::string(candidate).size() <= MAX_DIRECTORY_LENGTH &&
        is_directory(candidate))
      return candidate;
  }
  return nullptr;
}

// What the name must hold before its 32 digits.
std::string expected_start(const char* dir, const char* fallback,
                           const char* prefix) {
  std::string start;
  if (const char* accepted = expected_directory(dir, fallback)) {
    start = accepted;
    if (start.back() != '/')
      start += '/';
  }
  if (prefix != nullptr)
    start += std::string(prefix).substr(0, 4);
  else if (start.empty())
    start = "temp";
  return start;
}

// The six fields after the flags byte.
std::vector<std::string> split_fields(const std::uint8_t* data,
                                      std::size_t size) {
  std::vector<std::string> fields(6);
  std::size_t field = 0;
  for (std::size_t i = 1; i < size && field < fields.size(); ++i) {
    if (data[i] == 0)
      ++field;
    else
      fields[field] += static_cast<char>(data[i]);
  }
  return fields;
}

bool has(unsigned flags, unsigned bit) {
  return (flags & bit) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // Only the variables an input names may be set; the diagnostic lines
  // go nowhere.
  clearenv();
  char pattern[] = "/tmp/compose_path_fuzz-XXXXXX";
  require(mkdtemp(pattern) != nullptr);
  scratch = pattern;
  require(std::atexit(remove_scratch) == 0);
  require(std::freopen("/dev/null", "w", stdout) != nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0)
    return 0;
  const unsigned flags = data[0];
  std::vector<std::string> fields = split_fields(data, size);

  std::vector<std::string> made;
  for (const std::size_t real : {0U, 1U}) {
    if (!has(flags, 0x40U << real))
      continue;
    fields[real] = scratch + "/" + fields[real];
    if (mkdir(fields[real].c_str(), 0700) == 0)
      made.push_back(fields[real]);
  }
  const char* fallback = nullptr;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!has(flags, 1U << i)) {
      unsetenv(DIRECTORY_VARIABLES[i]);
      continue;
    }
    setenv(DIRECTORY_VARIABLES[i], fields[1 + i].c_str(), 1);
    if (fallback == nullptr)
      fallback = std::getenv(DIRECTORY_VARIABLES[i]);
  }
  const char* dir = has(flags, 0x10U) ? fields[0].c_str() : nullptr;
  const char* prefix = has(flags, 0x20U) ? fields[5].c_str() : nullptr;

  const OwnedText name = compose_path(dir, prefix);
  require(name != nullptr);
  const std::string text = name.get();
  const std::string start = expected_start(dir, fallback, prefix);
  require(text.size() < NAME_CAPACITY);
  require(text.size() == start.size() + 32);
  require(text.compare(0, start.size(), start) == 0);
  require(text.find_first_not_of("0123456789abcdef", start.size()) ==
          std::string::npos);

  for (const std::string& path : made)
    rmdir(path.c_str());
  return 0;
}
