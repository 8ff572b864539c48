#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velvane::platform {

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

FileResult ReadWholeFile(const QString& path, QByteArray* bytes) {
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    return FileResult::Fail(QCoreApplication::translate("FileOps", "The file %1 does not exist.")
                                .arg(NativePath(path)));
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return FileResult::Fail(QCoreApplication::translate("FileOps", "Cannot read %1: %2")
                                .arg(NativePath(path), file.errorString()));
  }
  *bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return FileResult::Fail(QCoreApplication::translate("FileOps", "Cannot read %1: %2")
                                .arg(NativePath(path), file.errorString()));
  }
  return FileResult::Ok();
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return FileResult::Fail(QCoreApplication::translate("FileOps", "Cannot write %1: %2")
                                .arg(NativePath(path), file.errorString()));
  }
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return FileResult::Fail(QCoreApplication::translate("FileOps", "Cannot write %1: %2")
                                .arg(NativePath(path), reason));
  }
  return FileResult::Ok();
}

FileResult CopyFileReplacing(const QString& source, const QString& target) {
  QByteArray bytes;
  const FileResult read = ReadWholeFile(source, &bytes);
  if (!read.ok) return read;
  return WriteFileAtomically(target, bytes);
}

FileResult RemoveFile(const QString& path) {
  QFile file(path);
  if (!file.exists() && !QFileInfo(path).isSymLink()) return FileResult::Ok();
  if (!file.remove()) {
    return FileResult::Fail(QCoreApplication::translate("FileOps", "Cannot delete %1: %2")
                                .arg(NativePath(path), file.errorString()));
  }
  return FileResult::Ok();
}

}  // namespace velvane::platform
