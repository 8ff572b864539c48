#include <windows.h>

#include <QDir>
#include <optional>

#include "platform/FileIdentity.h"

namespace velvane::platform {
namespace {

struct FileId {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
};

std::optional<FileId> IdOf(const QString& path) {
  const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
  // Asking for attributes only opens the file even while the game or a viewer holds it.
  HANDLE file = CreateFileW(native.c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const auto ia = IdOf(a);
  const auto ib = IdOf(b);
  return ia && ib && ia->volume == ib->volume && ia->indexHigh == ib->indexHigh &&
         ia->indexLow == ib->indexLow;
}

}  // namespace velvane::platform
