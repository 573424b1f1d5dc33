// pathmint - print a name for a new temporary file
//
// usage: pathmint [prefix]
//
// Prints a name on its last line: a directory, up to 4 bytes of prefix, and
// a unique part made of the 32 lower-case hexadecimal digits of a fresh GUID
// (or, when no GUID can be had, digits and symbols from the clock). The
// directory is the first of TMPDIR, TMP, TEMPDIR and TEMP that is set and
// not empty, provided it exists; else a second choice, as compose_path
// describes; else there is none and the name is relative to the current
// directory. The prefix is up to 4 bytes of the sole argument (on POSIX cut
// by bytes, even inside a character); with no argument or several, there is
// none. A line feed in it puts one in the name, whose last line then holds
// only what follows the last line feed. The file itself is not created.
//
// On Windows the name is written in the output code page (the console's,
// else the ANSI one). A directory that it cannot spell, or spells in more
// bytes than a name allows, is named by its short name, or passed over when
// that will not do either. The short name is that of the directory the
// value names with the separator after it, where a trailing blank still
// counts, and is a full path. A character of the prefix that the code page
// cannot spell is left out, and the prefix keeps only whole characters.
//
// Each directory tried that already ends in a separator first prints
// "*p = " and that separator on a line of its own, even when it then proves
// missing or no directory; one passed over untried prints nothing. Exits
// with 10 once the name is written, -1 when writing fails and 0 when no
// name could be built. Nothing is written to standard error.

#include <cstdio>
#include <cstring>

#include "compose_path.h"
#include "consoletext.h"
#include "platform.h"

namespace {

constexpr std::size_t PREFIX_COPIED = 6;

// The first directory variable with a value; an empty one is passed over.
// One that cannot be spelt is not empty, and is the choice, but names no
// directory.
const char* chosen_directory() {
  for (const char* variable : DIRECTORY_VARIABLES) {
    const EnvValue value = env_lookup(variable);
    if (value.unspellable)
      return "";
    if (value.text != nullptr && value.text[0] != '\0')
      return value.text;
  }
  return "";
}

}  // namespace

int program_main(int argc) {
  char prefix[8] = {};
  // Only whole characters of the code page, so that the name never ends
  // in part of one; a character it cannot spell is left out.
  if (argc == 2) {
    if (const char* argument =
            program_argument(1, Unspellable::kLeftOut, PREFIX_BYTES))
      std::strncpy(prefix, argument, PREFIX_COPIED);
  }

  const OwnedText name = compose_path(chosen_directory(), prefix);
  if (!name)
    return 0;
  // Buffered output can fail as late as the final flush; the error
  // indicator also holds any failure of the diagnostic lines before.
  const bool written = std::fputs(name.get(), stdout) >= 0 &&
                       std::fputc('\n', stdout) != EOF &&
                       std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  // Success reports the code of the line feed written last.
  return written ? '\n' : -1;
}
