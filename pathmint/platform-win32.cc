#include <windows.h>

#include <cstdlib>

#include "platform.h"

bool is_directory(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The C runtime already matches names regardless of letter case here.
const char* env_lookup(const char* name) {
  return std::getenv(name);
}

char path_separator() {
  return '\\';
}

bool is_path_separator(char c) {
  return c == '\\' || c == '/';
}

WallClock read_wall_clock() {
  // FILETIME counts 100-nanosecond intervals since 1601-01-01.
  constexpr ULONGLONG kTicksPerMillisecond = 10000;
  constexpr ULONGLONG kMillisecondsFrom1601To1970 = 11644473600000;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks;
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  const ULONGLONG ms =
      ticks.QuadPart / kTicksPerMillisecond - kMillisecondsFrom1601To1970;
  return {static_cast<std::int64_t>(ms / 1000), static_cast<int>(ms % 1000)};
}
