// windows.h first: tlhelp32.h uses its types.
// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on

#include <QDir>

#include "platform/GameProcess.h"

namespace velvane::platform {

QString RunningGameProgram() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return {};
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  QString found;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && found.isEmpty();
       more = Process32NextW(snapshot, &entry)) {
    const QString name = QString::fromWCharArray(entry.szExeFile);
    if (IsGameProgramName(name)) found = name;
  }
  CloseHandle(snapshot);
  return found;
}

// Opened for writing with no sharing: the open fails with a sharing violation exactly when
// another program has the file open.
bool HeldOpenElsewhere(const QString& path) {
  const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
  const HANDLE file = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
  }
  CloseHandle(file);
  return false;
}

}  // namespace velvane::platform
