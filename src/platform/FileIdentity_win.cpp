/*
 * Identifies a file on Windows by its volume serial number and the two halves of its file index,
 * read through a handle opened for attributes only. A path without an open handle or its
 * information has no identity.
 */
#include <windows.h>

#include <QDir>
#include <optional>

#include "platform/FileIdentity.h"
#include "platform/WinPath.h"

namespace velvane::platform {
namespace {

struct FileId {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
};

std::optional<FileId> IdOf(const QString& path) {
  // Backup semantics in the open below let a folder be opened too, so SameFolder can compare
  // folders.
  const std::wstring native = WinLongPath(path);
  // Asking for attributes only opens the file even while the game or a viewer holds it.
  HANDLE file = CreateFileW(native.c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = GetFileInformationByHandle(file, &info);
  // The handle is closed before ok is checked, so it is released on both outcomes.
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

bool Equal(const FileId& a, const FileId& b) {
  return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const auto ia = IdOf(a);
  const auto ib = IdOf(b);
  return ia && ib && Equal(*ia, *ib);
}

bool MightBeSameFile(const QString& a, const QString& b) {
  const auto ia = IdOf(a);
  const auto ib = IdOf(b);
  return !ia || !ib || Equal(*ia, *ib);
}

}  // namespace velvane::platform
