#ifndef CONSOLETEXT_CODEPAGE_WIN32_H_
#define CONSOLETEXT_CODEPAGE_WIN32_H_

// Conversions between the UTF-16 that Windows keeps text in and the narrow
// text of a code page. A character is spelled in a code page only when its
// bytes read back as that same character: neither the look-alike of a
// best-fit mapping nor a default character ever stands in for it.

#include <cstddef>

#include "consoletext.h"

// The code page of the programs' narrow text: the console's output code page
// when the process has a console, which is how cmd and PowerShell read what
// a program prints; else the ANSI code page.
unsigned output_code_page();

// `wide` in `code_page`, in a new block from malloc that the caller owns;
// null when no memory could be had. The text is cut before the first
// character that would take it past `max_bytes` bytes. A character the code
// page cannot spell (an unpaired surrogate included) becomes "?" or is left
// out, as `unspellable` says; `*lost`, unless `lost` is null, tells
// whether any was.
char* to_code_page(unsigned code_page, const wchar_t* wide,
                   Unspellable unspellable, std::size_t max_bytes, bool* lost);

// `narrow`, text in `code_page`, as terminated UTF-16 in `wide`, which holds
// `wide_size` units. False when it does not fit.
bool from_code_page(unsigned code_page, const char* narrow, wchar_t* wide,
                    std::size_t wide_size);

#endif  // CONSOLETEXT_CODEPAGE_WIN32_H_
