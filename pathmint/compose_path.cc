#include "compose_path.h"

#include <cstdio>
#include <cstring>

#include "guid_hex.h"
#include "platform.h"
#include "time_suffix.h"

namespace {

constexpr char DEFAULT_PREFIX[] = "temp";

// Unlike the caller's choice of directory, this lookup stops at the first
// variable that is set at all, even when its value is empty or cannot be
// spelt; the latter gives no directory.
const char* fallback_directory() {
  for (const char* variable : DIRECTORY_VARIABLES) {
    const EnvValue value = env_lookup(variable);
    if (value.text != nullptr || value.unspellable)
      return value.text;
  }
  return nullptr;
}

bool fits_in_a_name(const char* dir) {
  return std::strlen(dir) <= MAX_DIRECTORY_LENGTH;
}

// Puts `candidate` into `name` and probes it. A candidate too long to be
// followed by the rest of the name goes by its short name where that fits,
// and is passed over untried where not.
bool take_directory(char* name, const char* candidate) {
  if (candidate == nullptr || candidate[0] == '\0')
    return false;
  if (!fits_in_a_name(candidate))
    candidate = short_directory_name(candidate);
  if (candidate == nullptr || !fits_in_a_name(candidate))
    return false;
  std::memcpy(name, candidate, std::strlen(candidate) + 1);
  return probe_dir(name) == 0;
}

}  // namespace

int probe_dir(char* name) {
  const std::size_t length = strnlen(name, NAME_CAPACITY);
  if (length == 0)
    return 1;
  if (ends_in_separator(name)) {
    // A failed write shows in the error indicator, which the caller checks
    // when it writes the name.
    static_cast<void>(std::printf("*p = %c\n", name[length - 1]));
  } else {
    const char separator[] = {path_separator(), '\0'};
    if (!append_text(name, separator, 1))
      return -1;
  }
  // Tested as it will be printed, separator and all. Windows drops the
  // trailing blanks of a path's last part, and takes a bare drive such as
  // C: for that drive's current directory; once the separator follows,
  // neither applies.
  return is_directory(name) ? 0 : -1;
}

OwnedText compose_path(const char* dir, const char* prefix) {
  const char* fallback = fallback_directory();
  OwnedText name = allocate_text(NAME_CAPACITY);
  if (!name)
    return nullptr;

  if (!take_directory(name.get(), dir) &&
      !take_directory(name.get(), fallback)) {
    name.get()[0] = '\0';
    if (prefix == nullptr)
      prefix = DEFAULT_PREFIX;
  }
  if (prefix != nullptr)
    append_text(name.get(), prefix, PREFIX_BYTES);

  if (OwnedText hex = guid_hex())
    append_text(name.get(), hex.get(), GUID_DIGITS);
  else
    append_time_suffix(name.get());
  return name;
}
