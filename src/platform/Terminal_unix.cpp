/*
 * Tells through POSIX isatty whether standard input is a terminal.
 */
#include <unistd.h>

#include "platform/Terminal.h"

namespace velvane::platform {

bool StdinIsTerminal() { return isatty(STDIN_FILENO) == 1; }

}  // namespace velvane::platform
