#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>

#include "platform/ChildProcess.h"

namespace velvane::platform {

void TieToThisProgram(QProcess& process) {
  const pid_t program = getpid();
  // Runs in the child between fork and exec. Linux sends the child SIGKILL when the thread
  // that started it ends, also when the program is killed with SIGKILL, which no handler of
  // ours could see. A program that died before the call leaves the child to init: it goes.
  process.setChildProcessModifier([program] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != program) _exit(127);
  });
}

void TiedProcessStarted(QProcess&) {}

}  // namespace velvane::platform
