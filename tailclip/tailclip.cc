// tailclip - strip a text's trailing white space and characters from a set
//
// usage: tailclip "str" "chrs"
//
// Removes trailing white space from str, then trailing bytes that occur in
// chrs, and prints the result followed by " trimmed len= N" or, when nothing
// was removed, " no-trim len= N". N, the result's length in bytes, is also
// the exit status. At the very start of chrs, "[:strlen:]" leaves str as it
// is and "[:space:]" removes trailing white space only.
//
// On Windows both arguments are taken in the output code page (the
// console's, else the ANSI one). A character of str that it cannot spell is
// printed as "?"; one of chrs is left out of the set, so that it never
// removes a byte nobody named. The keywords count only at the very start of
// chrs as typed, whatever the code page.
//
// A wrong number of arguments prints the usage line on standard output and
// exits with -1; so does a failed write. Nothing is written to standard error.

#include <cstdio>
#include <cstring>

#include "consoletext.h"
#include "strip_tail.h"

int program_main(int argc) {
  if (argc != 3) {
    // The status is -1 whether or not the line could be written.
    static_cast<void>(std::fputs("usage: tailclip \"str\" \"chrs\"\n", stdout));
    return -1;
  }

  char* text = program_argument(1, Unspellable::kQuestionMark);
  const char* set = program_argument(2, Unspellable::kLeftOut);
  if (text == nullptr || set == nullptr)
    return -1;
  // The keyword is decided on the set as typed: a character left out of
  // the set must not bring one to its start. Zero-filled, since the C
  // library compares strings a word at a time, past the terminator.
  char typed_start[KEYWORD_BYTES + 1] = {};
  program_argument_ascii_start(2, typed_start, sizeof typed_start);
  // The system bounds an argument far below INT_MAX bytes, so the lengths
  // fit the exit status.
  const int old_length = static_cast<int>(std::strlen(text));
  strip_tail(text, set_keyword(typed_start), set);
  const int new_length = static_cast<int>(std::strlen(text));

  // Buffered output can fail as late as the final flush, so success is
  // only known after it; some C runtimes report a failed write only in
  // the error indicator.
  const bool written =
      std::fputs(text, stdout) >= 0 &&
      (new_length == old_length
           ? std::printf(" no-trim len= %d\n", old_length)
           : std::printf(" trimmed len= %d\n", new_length)) >= 0 &&
      std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  return written ? new_length : -1;
}
