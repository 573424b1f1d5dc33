// Windows keeps paths and the environment in UTF-16, and pathmint prints
// narrow text in the output code page. A directory goes into the name only
// in a form that the code page spells exactly, and is tested in the UTF-16
// that this form reads back as, so the printed name is the tested one.

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "codepage-win32.h"
#include "name_buffer.h"
#include "platform.h"
#include "separator-win32.h"
#include "short_name-win32.h"

namespace {

// The name buffer's text as UTF-16; false when `text` is longer than a
// name can be.
bool read_back(const char* text, wchar_t (&wide)[NAME_CAPACITY]) {
  return from_code_page(output_code_page(), text, wide, NAME_CAPACITY);
}

// The value of the variable `name` in a new block from malloc; null when it
// is not set, or when no memory could be had for it. The first entry of the
// environment block whose name matches wins, regardless of letter case, as
// in Windows' own lookup. Reading the block itself sets no limit on a
// value's length: GetEnvironmentVariableW, under Wine at least, gives a value
// of more than 65535 units back cut short, and a cut value can name a
// directory that nobody gave.
wchar_t* wide_variable(const char* name) {
  wchar_t wide_name[NAME_CAPACITY];
  if (!read_back(name, wide_name))
    return nullptr;
  const std::size_t name_units = std::wcslen(wide_name);
  wchar_t* const block = GetEnvironmentStringsW();
  if (block == nullptr)
    return nullptr;
  wchar_t* value = nullptr;
  for (const wchar_t* entry = block; *entry != L'\0';) {
    const std::size_t units = std::wcslen(entry);
    if (units > name_units && entry[name_units] == L'=' &&
        CompareStringOrdinal(entry, static_cast<int>(name_units), wide_name,
                             static_cast<int>(name_units),
                             TRUE) == CSTR_EQUAL) {
      value = _wcsdup(entry + name_units + 1);
      break;
    }
    entry += units + 1;
  }
  FreeEnvironmentStringsW(block);
  return value;
}

// The short name of `path` in `code_page`; null when there is none or the
// code page cannot spell it.
char* narrow_short_path(unsigned code_page, const wchar_t* path) {
  wchar_t short_name[MAX_PATH];
  if (!short_name_of(path, short_name))
    return nullptr;
  bool lost = false;
  char* narrow = to_code_page(code_page, short_name, Unspellable::kQuestionMark,
                              SIZE_MAX, &lost);
  if (narrow != nullptr && lost) {
    std::free(narrow);
    return nullptr;
  }
  return narrow;
}

// `path` in the output code page, else by its short name when only that is
// spelt there: a directory spelt with "?" or a look-alike would be another
// directory, or none. Its text is null when no memory could be had for it.
EnvValue narrow_path(const wchar_t* path) {
  const unsigned code_page = output_code_page();
  bool lost = false;
  char* narrow = to_code_page(code_page, path, Unspellable::kQuestionMark,
                              SIZE_MAX, &lost);
  if (narrow == nullptr || !lost)
    return {narrow, false};
  std::free(narrow);
  if (char* short_narrow = narrow_short_path(code_page, path))
    return {short_narrow, false};
  return {nullptr, true};
}

}  // namespace

bool is_directory(const char* path) {
  wchar_t wide[NAME_CAPACITY];
  if (!read_back(path, wide))
    return false;
  const DWORD attributes = GetFileAttributesW(wide);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The text lasts until the program exits, as the C runtime's own
// environment does.
EnvValue env_lookup(const char* name) {
  wchar_t* value = wide_variable(name);
  if (value == nullptr)
    return {nullptr, false};
  const EnvValue narrow = narrow_path(value);
  std::free(value);
  return narrow;
}

// The text lasts until the program exits. `dir` is spelt exactly in the
// output code page, so it reads back as the UTF-16 it was made from.
const char* short_directory_name(const char* dir) {
  wchar_t wide[NAME_CAPACITY];
  if (!read_back(dir, wide))
    return nullptr;
  return narrow_short_path(output_code_page(), wide);
}

char path_separator() {
  return '\\';
}

// In a double-byte code page the last byte can be 0x5C, the backslash,
// while ending a character such as U+30BD; only the last whole character
// counts.
bool ends_in_separator(const char* path) {
  wchar_t wide[NAME_CAPACITY];
  if (!read_back(path, wide) || wide[0] == L'\0')
    return false;
  return is_separator(wide[std::wcslen(wide) - 1]);
}

ClockReading read_clock() {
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
  return {static_cast<std::int64_t>(ms / 1000),
          static_cast<std::int32_t>(ms % 1000 * 1000)};
}
