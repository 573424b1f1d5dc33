#ifndef PATHMINT_GUID_HEX_H_
#define PATHMINT_GUID_HEX_H_

#include <cstddef>

#include "owned_text.h"

// The 32 lower-case hexadecimal digits of a fresh GUID, in a new 40-byte
// block that the caller owns; null when no GUID could be created, or with
// errno set to ENOMEM when the block could not be had.
OwnedText guid_hex();

// Copies the digits of a GUID's registry form `form` into `out`, which holds
// `out_size` bytes: braces and hyphens are dropped, letters made lower case,
// and the copy ends at the closing brace. Stops early rather than overrun
// `out`, and always terminates it.
void copy_guid_digits(const char* form, char* out, std::size_t out_size);

#endif  // PATHMINT_GUID_HEX_H_
