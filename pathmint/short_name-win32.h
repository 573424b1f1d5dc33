#ifndef PATHMINT_SHORT_NAME_WIN32_H_
#define PATHMINT_SHORT_NAME_WIN32_H_

#include <windows.h>

// The short name of what `path` names when it is tested as a directory:
// followed by a separator unless it ends in one. Windows drops the trailing
// blanks and dots of a path's last part, but before a separator only one
// dot, so "C:\d\x " names "C:\d\x " here and never its twin "C:\d\x", and
// "C:\d\x.." names "C:\d\x."; a path that starts with \\?\ or \??\ names
// what it spells, dots and all. A plain file counts as named too, though
// the separator after it leaves it no directory. The short name is a full
// path that starts as the full path of `path` does (C:\, \\server\, \\.\,
// \\?\ or \??\), and ends in a separator only where `path` does: in that
// same one, but for a backslash where the short name starts with \\?\ or
// \??\, which make a slash part of a name ("//?/C:/d/" starts so once it is
// made full). False, with `short_name` not to be read, when there is no such
// name, when `path` or the short name, with a separator after it, needs
// MAX_PATH units or more (a longer path the path functions take only in
// the \\?\ form), or when what the short name names is not what `path`
// names.
bool short_name_of(const wchar_t* path, wchar_t (&short_name)[MAX_PATH]);

// GetShortPathNameW, in a file of its own (short_path_query-win32.cc), so
// that a test build can link one that answers as a volume without short
// names does.
DWORD query_short_path(const wchar_t* path, wchar_t* short_path, DWORD units);

#endif  // PATHMINT_SHORT_NAME_WIN32_H_
