// GetShortPathNameW reads a path part by part, and each part on its own
// loses its trailing blanks and dots: given "C:\d\x \", Wine gives the short
// name of "C:\d\x". So the short name is asked for the full path in its
// \\?\ form, which the path functions take as it is spelt. Even so, Wine
// matches a missing "x." with an existing "x", and where a part has no short
// name its long one stays, a trailing dot and all, which names another
// directory once the \\?\ is gone again. So a short name is taken only
// when it names the very object that the tested path names.

#include "short_name-win32.h"

#include <algorithm>
#include <cwchar>
#include <initializer_list>
#include <string_view>

#include "file_identity-win32.h"
#include "separator-win32.h"

namespace {

// Room for a full path in its \\?\ form, "\\?\UNC\" in place of "\\".
constexpr std::size_t EXACT_ROOM = MAX_PATH + 6;

// Writes `parts` one after another into `out`, and a terminator; false,
// with `out` not to be read, when they do not fit.
template <std::size_t N>
bool join(wchar_t (&out)[N], std::initializer_list<std::wstring_view> parts) {
  std::size_t used = 0;
  for (const std::wstring_view part : parts) {
    if (part.size() >= N - used)
      return false;
    std::copy(part.begin(), part.end(), out + used);
    used += part.size();
  }
  out[used] = L'\0';
  return true;
}

// `text` without its first `count` units, which it is known to have. Not
// substr: that checks the count, and where the check fails throws, which
// would bring C++'s exception runtime into the program.
std::wstring_view after(std::wstring_view text, std::size_t count) {
  text.remove_prefix(count);
  return text;
}

// How a path starts as it is spelt, and in its \\?\ form.
struct Start {
  std::wstring_view plain;
  std::wstring_view exact;
};

// Starts of a path that the path functions take as it is spelt. Such a path
// is never made full: GetFullPathNameW drops a trailing dot from the first
// kind, and takes the second for a folder of the current drive.
constexpr Start AS_SPELT[] = {{L"\\\\?\\", L"\\\\?\\"},
                              {L"\\??\\", L"\\\\?\\"}};

// Whether the path functions take `path` as it is spelt, where a slash is
// part of a name and no separator.
bool taken_as_spelt(std::wstring_view path) {
  return std::ranges::any_of(AS_SPELT, [path](const Start& start) {
    return path.starts_with(start.plain);
  });
}

// How a full path starts: a device's "\\.\..." becomes "\\?\..." (and
// "//?/...", made full, is already "\\?\..."); a share's "\\server\..."
// becomes "\\?\UNC\server\..."; a drive's "C:\..." gets "\\?\" before it.
Start full_start(std::wstring_view full) {
  constexpr Start starts[] = {{L"\\\\?\\", L"\\\\?\\"},
                              {L"\\\\.\\", L"\\\\?\\"},
                              {L"\\\\", L"\\\\?\\UNC\\"}};
  for (const Start& start : starts) {
    if (full.starts_with(start.plain))
      return start;
  }
  return {L"", L"\\\\?\\"};
}

// The full path of `tested` in its \\?\ form, which names what `tested`
// names, and how its start was changed; false when the path functions
// would not take `tested`.
bool exact_form(const wchar_t* tested, wchar_t (&exact)[EXACT_ROOM],
                Start& start) {
  const std::wstring_view spelt(tested);
  for (const Start& as_spelt : AS_SPELT) {
    if (spelt.starts_with(as_spelt.plain)) {
      start = as_spelt;
      return join(exact, {start.exact, after(spelt, start.plain.size())});
    }
  }
  wchar_t full[MAX_PATH];
  const DWORD units = GetFullPathNameW(tested, MAX_PATH, full, nullptr);
  if (units == 0 || units >= MAX_PATH)
    return false;
  const std::wstring_view made_full(full, units);
  start = full_start(made_full);
  return join(exact, {start.exact, after(made_full, start.plain.size())});
}

HANDLE open_for_attributes(const wchar_t* path) {
  return CreateFileW(path, FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

// What `exact`, a path in the \\?\ form that ends in a separator, names;
// INVALID_HANDLE_VALUE when nothing opens there. A plain file opens only
// without the separator, which in this form changes nothing else; a root
// only with it.
HANDLE open_exact(const wchar_t (&exact)[EXACT_ROOM]) {
  const HANDLE object = open_for_attributes(exact);
  const std::wstring_view spelt(exact);
  if (object != INVALID_HANDLE_VALUE || !spelt.ends_with(L'\\'))
    return object;
  wchar_t bare[EXACT_ROOM];
  if (!join(bare, {std::wstring_view(spelt.data(), spelt.size() - 1)}))
    return INVALID_HANDLE_VALUE;
  return open_for_attributes(bare);
}

// Whether `a` and `b`, paths in the \\?\ form that end in a separator, name
// one and the same existing file or directory.
bool same_object(const wchar_t (&a)[EXACT_ROOM],
                 const wchar_t (&b)[EXACT_ROOM]) {
  const HANDLE objects[] = {open_exact(a), open_exact(b)};
  const bool same = objects[0] != INVALID_HANDLE_VALUE &&
                    objects[1] != INVALID_HANDLE_VALUE &&
                    same_file(objects[0], objects[1]);
  for (const HANDLE object : objects) {
    if (object != INVALID_HANDLE_VALUE)
      CloseHandle(object);
  }
  return same;
}

}  // namespace

bool short_name_of(const wchar_t* path, wchar_t (&short_name)[MAX_PATH]) {
  // The path as it is tested, in `short_name` until its short name takes
  // its place.
  const std::wstring_view value(path, wcsnlen(path, MAX_PATH));
  if (value.empty())
    return false;
  const wchar_t last = value.back();
  const bool ends_in_separator = is_separator(last);
  if (!join(short_name, {value, ends_in_separator ? L"" : L"\\"}))
    return false;

  // Its full path ends in a separator, as the tested path does, and so
  // does the short name.
  wchar_t exact[EXACT_ROOM];
  Start start{};
  if (!exact_form(short_name, exact, start))
    return false;
  wchar_t exact_short[EXACT_ROOM];
  const DWORD short_units = query_short_path(exact, exact_short, EXACT_ROOM);
  if (short_units == 0 || short_units >= EXACT_ROOM)
    return false;
  const std::wstring_view found(exact_short, short_units);
  if (!found.starts_with(start.exact) || !found.ends_with(L'\\'))
    return false;
  if (!join(short_name, {start.plain, after(found, start.exact.size())}))
    return false;

  // The short name is tested as the path is, and must name what it names.
  wchar_t exact_of_short[EXACT_ROOM];
  Start short_start{};
  if (!exact_form(short_name, exact_of_short, short_start) ||
      !same_object(exact, exact_of_short))
    return false;
  // The separator is the path's own, or none where it had none; but a
  // short name that starts with \\?\ or \??\ is taken as it is spelt, and
  // there only a backslash is one: "//?/C:/Program Files/" has the short
  // name "\\?\C:\PROGRA~1\", where "\\?\C:\PROGRA~1/" would name nothing.
  const wchar_t separator = taken_as_spelt(short_name) ? L'\\' : last;
  short_name[std::wcslen(short_name) - 1] =
      ends_in_separator ? separator : L'\0';
  return true;
}
