#pragma once

namespace velvane::picture {

// While one of these lives, whatever the process writes to stderr is thrown away.
// libpng reports damage with its own fprintf to stderr before Qt sees the error; the
// converter's rule is one line of its own on stderr, so the decoding runs inside one.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the original stderr, restored at the end
};

}  // namespace velvane::picture
