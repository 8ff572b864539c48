/*
 * Does the same on Windows through the C runtime's descriptors, pointing stderr at NUL.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "QuietStderr.h"

namespace velvane::picture {

int SilenceStderr() {
  std::fflush(stderr);
  const int null = _open("NUL", _O_WRONLY);
  if (null < 0) return -1;
  const int saved = _dup(_fileno(stderr));
  if (saved >= 0) _dup2(null, _fileno(stderr));
  // The NUL descriptor is closed either way; after _dup2, stderr holds its own copy of it.
  _close(null);
  return saved;
}

void RestoreStderr(int saved) {
  std::fflush(stderr);
  _dup2(saved, _fileno(stderr));
  _close(saved);
}

}  // namespace velvane::picture
