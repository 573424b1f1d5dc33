#ifndef CONSOLETEXT_CONSOLETEXT_H_
#define CONSOLETEXT_CONSOLETEXT_H_

// The command line as narrow text: the bytes both programs count, change and
// print. On POSIX these are the arguments' own bytes, handed through as they
// are. Windows keeps the command line in UTF-16; there the narrow text is that
// text in the output code page (codepage-win32.h), so that what a program
// prints reads back, in cmd as in PowerShell, as what the user typed.

#include <cstddef>
#include <cstdint>

// What becomes of a character that the output code page cannot spell.
enum class Unspellable {
  kQuestionMark,  // it becomes "?", all a narrow console could show
  kLeftOut,       // it is dropped
};

// Each program defines this in place of main. The library's own entry point
// keeps the command line and calls it with the number of arguments, the
// program's name included.
int program_main(int argc);

// Argument `index`, 1 to argc - 1, as narrow text: at most `max_bytes` bytes
// of whole characters, in storage that the program may change and that lasts
// until it exits. Null when no memory could be had for it.
char* program_argument(int index, Unspellable unspellable,
                       std::size_t max_bytes = SIZE_MAX);

// The start of argument `index` as the user typed it, before any conversion:
// its characters up to the first one outside ASCII, as many as `start`
// holds with a terminator (`size` bytes). It reads the same in every code
// page, so a word that a program looks for at the start of an argument is
// found there, or not, whatever the code page; a character left out of the
// converted argument never brings one to its start.
void program_argument_ascii_start(int index, char* start, std::size_t size);

#endif  // CONSOLETEXT_CONSOLETEXT_H_
