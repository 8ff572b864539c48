#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>

#include "platform/FileCommit.h"

namespace velvane::platform {

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

Result<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    return Failure{QCoreApplication::translate("FileOps", "The file %1 does not exist.")
                       .arg(NativePath(path))};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return Failure{QCoreApplication::translate("FileOps", "Cannot read %1: %2")
                       .arg(NativePath(path), file.errorString())};
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return Failure{QCoreApplication::translate("FileOps", "Cannot read %1: %2")
                       .arg(NativePath(path), file.errorString())};
  }
  return bytes;
}

namespace {

// Kilobytes as the message shows them: to the nearest, and a free space of a few hundred
// bytes never as none.
qint64 Kilobytes(qint64 bytes) {
  if (bytes <= 0) return 0;
  return std::max<qint64>(1, (bytes + 512) / 1024);
}

// Qt reports a write that ran out of room as "Unknown error" once the file is committed;
// the free space of the disk says what happened. Called once the file that failed is gone,
// so the space it held is counted as free again.
QString WriteFailure(const QString& path, qint64 bytes, const QString& reason) {
  const QString folder = QFileInfo(path).absolutePath();
  QStorageInfo disk(folder);
  disk.refresh();
  if (disk.isValid() && disk.isReady() && disk.bytesAvailable() < bytes + 4096) {
    return QCoreApplication::translate("FileOps",
                                       "Cannot write %1: the disk that holds %2 is full "
                                       "(%3 KB needed, %4 KB free).")
        .arg(NativePath(path), NativePath(folder))
        .arg((bytes + 1023) / 1024)
        .arg(Kilobytes(disk.bytesAvailable()));
  }
  return QCoreApplication::translate("FileOps", "Cannot write %1: %2")
      .arg(NativePath(path), reason);
}

}  // namespace

Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QString reason;
  {
    // QSaveFile writes under a temporary name, flushes the data to the disk (fdatasync, or
    // FlushFileBuffers on Windows) and only then renames it into place. A failed one removes
    // its temporary file when it goes.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
      reason = file.errorString();
    } else if (file.write(bytes) != bytes.size() || !file.commit()) {
      reason = file.errorString();
      file.cancelWriting();
    } else {
      return {};
    }
  }
  return Failure{WriteFailure(path, bytes.size(), reason)};
}

Result<void> WriteNewFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    return Failure{WriteFailure(path, bytes.size(), file.errorString())};
  }
  if (file.write(bytes) != bytes.size() || !SyncToDisk(file)) {
    const QString reason = file.errorString();
    file.close();
    QFile::remove(path);
    return Failure{WriteFailure(path, bytes.size(), reason)};
  }
  file.close();
  return {};
}

Result<void> MoveIntoPlace(const QString& from, const QString& to) {
  if (const Result<void> renamed = RenameReplacing(from, to); !renamed) {
    return Failure{QCoreApplication::translate("FileOps", "Cannot rename %1 to %2: %3")
                       .arg(NativePath(from), NativePath(to), renamed.error())};
  }
  return {};
}

Result<void> CopyFileReplacing(const QString& source, const QString& target) {
  const Result<QByteArray> read = ReadWholeFile(source);
  if (!read) return Failure{read.error()};
  return WriteFileAtomically(target, *read);
}

Result<void> RemoveFile(const QString& path) {
  QFile file(path);
  if (!file.exists() && !QFileInfo(path).isSymLink()) return {};
  if (!file.remove()) {
    return Failure{QCoreApplication::translate("FileOps", "Cannot delete %1: %2")
                       .arg(NativePath(path), file.errorString())};
  }
  return {};
}

}  // namespace velvane::platform
