/*
 * Swaps the process's stderr descriptor for /dev/null and back with dup and dup2.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "QuietStderr.h"

namespace velvane::picture {

int SilenceStderr() {
  // Buffered text is flushed first, so it reaches the stderr it was written for.
  std::fflush(stderr);
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0) return -1;
  const int saved = dup(STDERR_FILENO);
  if (saved >= 0) dup2(null, STDERR_FILENO);
  close(null);
  return saved;
}

void RestoreStderr(int saved) {
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
}

}  // namespace velvane::picture
