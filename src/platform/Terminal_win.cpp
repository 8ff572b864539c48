/*
 * Tells through the C runtime's _isatty whether standard input is a terminal.
 */
#include <io.h>
#include <stdio.h>

#include "platform/Terminal.h"

namespace velvane::platform {

bool StdinIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

}  // namespace velvane::platform
