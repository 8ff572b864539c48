/*
 * Windows commit steps: a QFile's C runtime descriptor is mapped to its system handle for
 * FlushFileBuffers, and MoveFileExW renames with replacement and write-through.
 */
#include <io.h>
#include <windows.h>

#include "platform/FileCommit.h"
#include "platform/WinPath.h"

namespace velvane::platform {

bool SyncToDisk(QFile& file) {
  if (!file.flush()) return false;
  // An unknown descriptor maps to INVALID_HANDLE_VALUE and counts as not flushed.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
  return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

Result<void> RenameReplacing(const QString& from, const QString& to) {
  if (MoveFileExW(WinLongPath(from).c_str(), WinLongPath(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return {};
  }
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  // When the system has no text for the code, the number alone is the reason.
  QString reason = text ? QString::fromWCharArray(text).trimmed() : QString::number(code);
  LocalFree(text);
  return Failure{reason};
}

}  // namespace velvane::platform
