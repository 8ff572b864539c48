/*
 * Chooses the folder for the working files. The application folder is used when a file can
 * actually be created in it. Otherwise the per-user folder under the generic data location is
 * used, created when needed and probed the same way. The result pairs the path with a translated
 * reason for the player; when neither folder passes, a Failure names both.
 */
#include "settings/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velvane {
namespace {

// Spelled here rather than taken from the application's name, so the window and posterctl
// share one folder.
const QString kUserFolderName = QStringLiteral("velvane-posters");

}  // namespace

bool FolderIsWritable(const QString& folder) {
  // A missing path or a plain file fails here, before any probe file is made.
  if (!QFileInfo(folder).isDir()) return false;
  // QTemporaryFile replaces the XXXXXX with unique characters, so the probe never opens an
  // existing file.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
  return probe.open();  // removed again when `probe` goes
}

QString UserWorkingFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(kUserFolderName);
}

QString workingtext::AppFolderNotWritable(const QString& appFolder) {
  return QCoreApplication::translate("WorkingFolder",
                                     "The application folder %1 cannot be written, so the working "
                                     "files are kept in your own data folder.")
      .arg(QDir::toNativeSeparators(appFolder));
}

Result<WorkingFolder> FindWorkingFolder(const QString& appFolder) {
  if (FolderIsWritable(appFolder)) {
    return WorkingFolder{
        appFolder, QCoreApplication::translate("WorkingFolder",
                                               "The application folder, which can be written.")};
  }
  const QString user = UserWorkingFolder();
  // mkpath also succeeds when the folder already exists, so only a failed creation or a failed
  // probe reaches the failure.
  if (!QDir().mkpath(user) || !FolderIsWritable(user)) {
    return Failure{QCoreApplication::translate("WorkingFolder",
                                               "Cannot write the working files in %1 or in %2.")
                       .arg(QDir::toNativeSeparators(appFolder), QDir::toNativeSeparators(user))};
  }
  // Uses the same text that workingtext::AppFolderNotWritable gives elsewhere, so the player sees
  // one wording for this fallback.
  return WorkingFolder{user, workingtext::AppFolderNotWritable(appFolder)};
}

}  // namespace velvane
