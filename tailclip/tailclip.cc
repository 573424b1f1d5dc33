// tailclip - strip a text's trailing white space and characters from a set
//
// usage: tailclip "str" "chrs"
//
// Removes trailing white space from str, then trailing bytes that occur in
// chrs, and prints the result followed by " trimmed len= N" or, when nothing
// was removed, " no-trim len= N". N, the result's length in bytes, is also
// the exit status. In place of chrs, "[:strlen:]" leaves str as it is and
// "[:space:]" removes trailing white space only.
//
// A wrong number of arguments prints the usage line on standard output and
// exits with -1; so does a failed write. Nothing is written to standard error.

#include <cstdio>
#include <cstring>

#include "strip_tail.h"

namespace {

// Buffered output can fail as late as the final flush, so success is only
// known after it.
bool flushed(std::FILE* out) {
  return std::fflush(out) == 0 && !std::ferror(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: tailclip \"str\" \"chrs\"\n", stdout);
    std::fflush(stdout);
    return -1;
  }

  char* text = argv[1];
  // The system bounds an argument far below INT_MAX bytes, so the lengths
  // fit the exit status.
  const int old_length = static_cast<int>(std::strlen(text));
  strip_tail(text, argv[2]);
  const int new_length = static_cast<int>(std::strlen(text));

  std::fputs(text, stdout);
  if (new_length == old_length)
    std::printf(" no-trim len= %d\n", old_length);
  else
    std::printf(" trimmed len= %d\n", new_length);
  return flushed(stdout) ? new_length : -1;
}
