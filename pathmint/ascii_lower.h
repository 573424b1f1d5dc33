#ifndef PATHMINT_ASCII_LOWER_H_
#define PATHMINT_ASCII_LOWER_H_

// `c` in lower case when it is an ASCII capital letter, else as it is:
// whatever the C library's locale, and never a byte beyond ASCII.
constexpr char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

#endif  // PATHMINT_ASCII_LOWER_H_
