#ifndef PATHMINT_PLATFORM_H_
#define PATHMINT_PLATFORM_H_

// What pathmint asks of the operating system. Each function has a POSIX and
// a Windows implementation, and the build picks one. The GUID source has
// files of its own, so that a test build can link a failing one instead.

#include <cstddef>
#include <cstdint>

// Size of the narrow text a GUID is rendered into: the 38-character registry
// form, its terminator, and one spare byte.
inline constexpr std::size_t GUID_TEXT_SIZE = 40;

// Writes a fresh GUID in its registry form, "{XXXXXXXX-XXXX-XXXX-XXXX-
// XXXXXXXXXXXX}" with upper-case hexadecimal digits, into `text`, which the
// caller has zero-filled. False when no GUID can be had.
bool fresh_guid_text(char (&text)[GUID_TEXT_SIZE]);

// True when `path` names an existing directory (a link to one counts).
bool is_directory(const char* path);

// What env_lookup finds: `text` is the value, or null when the variable is
// not set, or when it is `unspellable`: set to a value that the narrow text
// cannot spell, which is not empty but names no directory.
struct EnvValue {
  const char* text;
  bool unspellable;
};

// The value of the environment variable `name`, matched without regard to
// letter case (ASCII on POSIX, as Windows itself matches on Windows). On
// Windows the value is given in the output code page, by its short name
// when only that spells it there, and is unspellable when not even that
// spells it. The short name is that of the directory the value names as it
// is tested, a separator following.
EnvValue env_lookup(const char* name);

// The short name of the directory `dir` (as env_lookup gave it) as it is
// tested, a separator following, in the output code page; null where there
// is none that the code page spells, and always on POSIX, where names have
// no other spelling. The text lasts until the program exits.
const char* short_directory_name(const char* dir);

// The separator appended to a directory, and whether `path` already ends in
// a separator (a whole character, not the last byte of a longer one).
char path_separator();
bool ends_in_separator(const char* path);

// A reading of the wall clock, which has millisecond resolution.
struct ClockReading {
  std::int64_t seconds;       // since 1970-01-01 00:00:00 UTC
  std::int32_t microseconds;  // milliseconds times 1000
};
ClockReading read_clock();

#endif  // PATHMINT_PLATFORM_H_
