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
#include <cstring>
#include <cwchar>
#include <string_view>

#include "separator-win32.h"

namespace {

// Room for a full path in its \\?\ form, "\\?\UNC\" in place of "\\".
constexpr std::size_t EXACT_ROOM = MAX_PATH + 6;

// How a full path starts in its \\?\ form: a drive's "C:\..." becomes
// "\\?\C:\...", a share's "\\server\..." becomes "\\?\UNC\server\...". A
// path already in a device form stays as it is.
struct Start {
  std::wstring_view plain;
  std::wstring_view exact;
};

Start exact_start(const wchar_t* full) {
  if (full[0] != L'\0' && full[1] == L':')
    return {L"", L"\\\\?\\"};
  if (full[0] == L'\\' && full[1] == L'\\' && full[2] != L'?' &&
      full[2] != L'.')
    return {L"\\\\", L"\\\\?\\UNC\\"};
  return {L"", L""};
}

// The full path of `tested` in its \\?\ form, which names what `tested`
// names, and how its start was changed; false when the path functions
// would not take `tested`.
bool exact_form(const wchar_t* tested, wchar_t (&exact)[EXACT_ROOM],
                Start& start) {
  wchar_t full[MAX_PATH];
  const DWORD units = GetFullPathNameW(tested, MAX_PATH, full, nullptr);
  if (units == 0 || units >= MAX_PATH)
    return false;
  start = exact_start(full);
  const std::wstring_view rest(full + start.plain.size());
  *std::copy(rest.begin(), rest.end(),
             std::copy(start.exact.begin(), start.exact.end(), exact)) = L'\0';
  return true;
}

// Whether `a` and `b` name one and the same existing file or directory.
bool same_object(const wchar_t* a, const wchar_t* b) {
  FILE_ID_INFO ids[2] = {};
  const wchar_t* const paths[] = {a, b};
  for (int i = 0; i < 2; ++i) {
    const HANDLE object = CreateFileW(
        paths[i], FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (object == INVALID_HANDLE_VALUE)
      return false;
    const BOOL known = GetFileInformationByHandleEx(object, FileIdInfo, &ids[i],
                                                    sizeof ids[i]);
    CloseHandle(object);
    if (known == FALSE)
      return false;
  }
  return ids[0].VolumeSerialNumber == ids[1].VolumeSerialNumber &&
         std::memcmp(&ids[0].FileId, &ids[1].FileId, sizeof ids[0].FileId) == 0;
}

}  // namespace

bool short_name_of(const wchar_t* path, wchar_t (&short_name)[MAX_PATH]) {
  // The path as it is tested, which the path functions take only when it
  // is shorter than MAX_PATH units: a longer one names nothing here, and
  // costs nothing to pass over.
  const std::size_t units = wcsnlen(path, MAX_PATH);
  if (units == 0)
    return false;
  const wchar_t last = path[units - 1];
  const bool ends_in_separator = is_separator(last);
  if (units + (ends_in_separator ? 0 : 1) >= MAX_PATH)
    return false;
  wchar_t tested[MAX_PATH];
  std::wmemcpy(tested, path, units);
  tested[units] = L'\\';
  tested[ends_in_separator ? units : units + 1] = L'\0';

  // Its full path ends in a separator, as `tested` does, and so does the
  // short name.
  wchar_t exact[EXACT_ROOM];
  Start start{};
  if (!exact_form(tested, exact, start))
    return false;
  wchar_t exact_short[EXACT_ROOM];
  const DWORD short_units = GetShortPathNameW(exact, exact_short, EXACT_ROOM);
  if (short_units == 0 || short_units >= EXACT_ROOM)
    return false;
  const std::wstring_view found(exact_short, short_units);
  if (!found.starts_with(start.exact) || !found.ends_with(L'\\'))
    return false;
  const std::wstring_view tail = found.substr(start.exact.size());
  if (start.plain.size() + tail.size() >= MAX_PATH)
    return false;
  wchar_t* const end =
      std::copy(tail.begin(), tail.end(),
                std::copy(start.plain.begin(), start.plain.end(), short_name));
  *end = L'\0';
  if (!same_object(tested, short_name))
    return false;
  // The separator is the path's own, or none where it had none.
  end[-1] = ends_in_separator ? last : L'\0';
  return true;
}
