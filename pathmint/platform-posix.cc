#include "platform.h"

#include <sys/stat.h>
#include <time.h>

#include <cstdlib>
#include <cstring>

#include "ascii_lower.h"

extern char** environ;

namespace {

// True when `entry`, a "NAME=value" string, names the variable `name`
// regardless of ASCII letter case.
bool names_variable(const char* entry, const char* name) {
  for (; *name != '\0'; ++entry, ++name) {
    if (ascii_lower(*entry) != ascii_lower(*name))
      return false;
  }
  return *entry == '=';
}

}  // namespace

bool is_directory(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// POSIX names are case-sensitive, so an exact match is preferred; after that
// the first variable whose name differs only in letter case. An environment
// emptied by clearenv is a null `environ`, not an empty list.
EnvValue env_lookup(const char* name) {
  if (const char* value = std::getenv(name))
    return {value, false};
  if (environ == nullptr)
    return {nullptr, false};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (names_variable(*entry, name))
      return {*entry + std::strlen(name) + 1, false};
  }
  return {nullptr, false};
}

const char* short_directory_name(const char* /*dir*/) {
  return nullptr;
}

char path_separator() {
  return '/';
}

// A backslash is an ordinary byte in a POSIX name.
bool ends_in_separator(const char* path) {
  const std::size_t length = std::strlen(path);
  return length > 0 && path[length - 1] == '/';
}

ClockReading read_clock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return {static_cast<std::int64_t>(now.tv_sec),
          static_cast<std::int32_t>(now.tv_nsec / 1000000 * 1000)};
}
