#ifndef PATHMINT_SEPARATOR_WIN32_H_
#define PATHMINT_SEPARATOR_WIN32_H_

// Whether `unit` ends a part of a Windows path: both slashes do.
inline bool is_separator(wchar_t unit) {
  return unit == L'\\' || unit == L'/';
}

#endif  // PATHMINT_SEPARATOR_WIN32_H_
