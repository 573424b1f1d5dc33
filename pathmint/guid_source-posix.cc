#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform.h"

// getentropy is in <unistd.h> by POSIX, in <sys/random.h> on macOS; the
// build defines HAVE_SYS_RANDOM_H where that header is, and HAVE_GETENTROPY
// where either declares the call.
#ifdef HAVE_SYS_RANDOM_H
#include <sys/random.h>
#endif

namespace {

constexpr std::size_t GUID_BYTES = 16;

// Fills `bytes` from /dev/urandom; for systems without getentropy.
bool read_urandom(unsigned char (&bytes)[GUID_BYTES]) {
  const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  std::size_t filled = 0;
  while (filled < GUID_BYTES) {
    const ssize_t n = read(fd, bytes + filled, GUID_BYTES - filled);
    if (n > 0)
      filled += static_cast<std::size_t>(n);
    else if (n == 0 || errno != EINTR)
      break;
  }
  close(fd);
  return filled == GUID_BYTES;
}

// getentropy fills up to 256 bytes at once, or fails as a whole.
bool random_bytes(unsigned char (&bytes)[GUID_BYTES]) {
#ifdef HAVE_GETENTROPY
  static_assert(GUID_BYTES <= 256);
  if (getentropy(bytes, GUID_BYTES) == 0)
    return true;
  // A kernel older than the C library has no call behind it.
  return errno == ENOSYS && read_urandom(bytes);
#else
  return read_urandom(bytes);
#endif
}

}  // namespace

// A version-4 GUID of RFC 9562: 122 random bits, with the version and variant
// bits set. The bytes go out in order, which is how the registry form shows
// a GUID's fields.
bool fresh_guid_text(char (&text)[GUID_TEXT_SIZE]) {
  unsigned char bytes[GUID_BYTES];
  if (!random_bytes(bytes))
    return false;
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);

  constexpr char digits[] = "0123456789ABCDEF";
  char* out = text;
  *out++ = '{';
  for (std::size_t i = 0; i < GUID_BYTES; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10)
      *out++ = '-';
    *out++ = digits[bytes[i] >> 4];
    *out++ = digits[bytes[i] & 0x0F];
  }
  *out++ = '}';
  *out = '\0';
  return true;
}
