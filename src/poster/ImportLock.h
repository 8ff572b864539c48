#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;

namespace velvane {

// Keeps imports that share a working folder or a posters folder from overlapping: the
// window and posterctl, or two posterctl runs, would otherwise overwrite each other's
// working bitmap and texture, and both clear the same slot. Each folder gets a lock file
// "velvane-import.lock". The lock of a program that was killed is taken over (its owner no
// longer runs). Within one program the lock may be taken again while it is held, so a front
// end can hold it around the bitmap choice and the import that follows.
class ImportLock {
 public:
  enum class Mode { RefuseIfBusy, WaitIfBusy };

  ImportLock();
  ~ImportLock();
  ImportLock(const ImportLock&) = delete;
  ImportLock& operator=(const ImportLock&) = delete;

  // Takes the lock of each folder, in the order given. When another program holds one:
  // RefuseIfBusy gives false at once; WaitIfBusy tells `onWait` once and waits. The message
  // then says which folder and why.
  bool Take(const QStringList& folders, Mode mode,
            const std::function<void(const QString& message)>& onWait);
  QString error() const { return error_; }

  static inline const QString kFileName = QStringLiteral("velvane-import.lock");

 private:
  std::vector<QString> taken_;
  QString error_;
};

// Deletes what an import killed half-way leaves behind, and only that: the temporary files
// of a poster, texture, working bitmap or scratch package that were written but never
// renamed into place (their final name followed by a dot and six letters or digits), and
// the scratch package. Call it with the lock held. Gives the names that could not be
// deleted.
QStringList RemoveLeftovers(const QString& workingFolder, const QString& postersFolder);

}  // namespace velvane
