#pragma once

// Only for the *_win.cpp files of this folder.

#include <QDir>
#include <QFileInfo>
#include <string>

namespace velvane::platform {

// A path for the wide Win32 file calls that also works past 260 characters: absolute, with
// backslashes and the "\\?\" prefix ("\\?\UNC\" for a share). Without the prefix those calls
// fail on a long path, and a failure must never be taken for an answer.
inline std::wstring WinLongPath(const QString& path) {
  QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  if (native.startsWith(QLatin1String("\\\\?\\"))) return native.toStdWString();
  if (native.startsWith(QLatin1String("\\\\"))) {
    native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
  } else {
    native = QStringLiteral("\\\\?\\") + native;
  }
  return native.toStdWString();
}

}  // namespace velvane::platform
