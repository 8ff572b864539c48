#pragma once

namespace velvane::platform {

// True when standard input is a terminal a person can answer questions on.
bool StdinIsTerminal();

}  // namespace velvane::platform
