#pragma once

class QProcess;

namespace velvane::platform {

// Makes a child process end with this program, however the program ends (killed included),
// so a converter never goes on writing the working files of a program the player stopped.
// Call TieToThisProgram before the process is started and TiedProcessStarted right after.
// Best effort: where the system refuses, the child runs on as an ordinary child would.
void TieToThisProgram(QProcess& process);
void TiedProcessStarted(QProcess& process);

}  // namespace velvane::platform
