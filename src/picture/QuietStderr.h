#pragma once

namespace velvane::picture {

// While one of these lives, on any thread, whatever the process writes to stderr is thrown
// away. libpng reports damage with its own fprintf to stderr before Qt sees the error; the
// converter's rule is one line of its own on stderr, so the decoding runs inside one.
//
// A process has one stderr, so the quiet cannot be kept to one thread's decode: it starts
// with the first of these and ends with the last, in whatever order decodes on several
// threads end, and stderr is then the one the process had before.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
};

// The platform's part: points stderr at the null device and returns a descriptor of the
// stderr it had (-1 when that failed, and stderr is left as it is); gives that one back.
int SilenceStderr();
void RestoreStderr(int saved);

}  // namespace velvane::picture
