#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "QuietStderr.h"

namespace velvane::picture {

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int null = _open("NUL", _O_WRONLY);
  if (null < 0) return;
  saved_ = _dup(_fileno(stderr));
  if (saved_ >= 0) _dup2(null, _fileno(stderr));
  _close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  _dup2(saved_, _fileno(stderr));
  _close(saved_);
}

}  // namespace velvane::picture
