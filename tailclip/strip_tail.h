#ifndef TAILCLIP_STRIP_TAIL_H_
#define TAILCLIP_STRIP_TAIL_H_

// Shortens `text` in place by writing zero bytes over its tail, and returns
// it. First trailing white space goes (bytes 0x09-0x0D and 0x20 only, never
// bytes from 0x80 up), then trailing bytes found in `set`. The set pass
// stops after clearing the second byte, so in a text still two or more bytes
// long the first byte always stays.
//
// Two keywords at the start of `set` stop the work earlier:
//   "[:strlen:]"  leave the text exactly as it is;
//   "[:space:]"   remove trailing white space only.
//
// `text` may be null; `set` must not be. Runs in time linear in the lengths
// of both.
char* strip_tail(char* text, const char* set);

#endif  // TAILCLIP_STRIP_TAIL_H_
