/*
 * Counts the live QuietStderr objects under one mutex, so only the first silences stderr and only
 * the last gives it back.
 */
#include "QuietStderr.h"

#include <mutex>

namespace velvane::picture {
namespace {

struct Quiet {
  std::mutex mutex;
  int holders = 0;
  int saved = -1;
};

Quiet& Shared() {
  static Quiet quiet;
  return quiet;
}

}  // namespace

QuietStderr::QuietStderr() {
  Quiet& quiet = Shared();
  const std::lock_guard<std::mutex> lock(quiet.mutex);
  if (quiet.holders++ == 0) quiet.saved = SilenceStderr();
}

QuietStderr::~QuietStderr() {
  Quiet& quiet = Shared();
  const std::lock_guard<std::mutex> lock(quiet.mutex);
  // A failed silencing left saved at -1 and stderr untouched, so nothing is restored.
  if (--quiet.holders == 0 && quiet.saved >= 0) {
    RestoreStderr(quiet.saved);
    quiet.saved = -1;
  }
}

}  // namespace velvane::picture
