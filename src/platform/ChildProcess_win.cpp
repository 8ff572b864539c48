#include <windows.h>

#include <QProcess>

#include "platform/ChildProcess.h"

namespace velvane::platform {
namespace {

// One job for the program's children, whose handle only the program holds: when the program
// ends, however it ends, Windows closes the handle and ends every process in the job.
HANDLE ChildrenJob() {
  static const HANDLE job = [] {
    HANDLE created = CreateJobObjectW(nullptr, nullptr);
    if (!created) return HANDLE(nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits)) {
      CloseHandle(created);
      return HANDLE(nullptr);
    }
    return created;
  }();
  return job;
}

}  // namespace

void TieToThisProgram(QProcess&) {}

void TiedProcessStarted(QProcess& process) {
  const HANDLE job = ChildrenJob();
  if (!job || process.processId() == 0) return;
  const HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE,
                                   static_cast<DWORD>(process.processId()));
  if (!child) return;
  AssignProcessToJobObject(job, child);
  CloseHandle(child);
}

}  // namespace velvane::platform
