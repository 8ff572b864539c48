#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "base/Result.h"

class QLockFile;
class QTemporaryDir;

namespace velvane {

// A folder of one import's own inside the working folder, "velvane-import-XXXXXX": the
// working bitmap it converts, the converter's texture and the scratch package lie there, so
// nothing another import or program does reaches them, and the folder goes when the import
// ends. A lock file inside tells the folder of a running program from one a killed program
// left (SweepWorkingRooms).
class WorkingRoom {
 public:
  // Makes the folder; fails when the working folder cannot hold it.
  static Result<std::unique_ptr<WorkingRoom>> Make(const QString& workFolder);
  ~WorkingRoom();  // removes the folder and everything in it
  WorkingRoom(const WorkingRoom&) = delete;
  WorkingRoom& operator=(const WorkingRoom&) = delete;

  QString path() const;
  QString filePath(const QString& name) const;  // with the platform's separators

  static inline const QString kPrefix = QStringLiteral("velvane-import-");

 private:
  WorkingRoom() = default;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QLockFile> lock_;
};

// Writes `bytes` as the file `name` of the working folder (the working bitmap that is shown
// and remembered): written whole in a room first and renamed into place, so a kill leaves
// either the old file or the new one, and any leftover inside a room that the next sweep
// removes.
Result<void> WriteWorkingFile(const QString& workFolder, const QString& name,
                              const QByteArray& bytes);

// Removes the rooms that killed programs left in `workFolder`, and nothing else: folders
// named as ours that hold our lock file, whose owner no longer runs. Gives the ones that
// could not be removed.
QStringList SweepWorkingRooms(const QString& workFolder);

}  // namespace velvane
