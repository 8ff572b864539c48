#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "base/Result.h"

class QLockFile;

namespace velvane {

// Keeps the changes to one posters folder from overlapping: the window and posterctl, or two
// posterctl runs, would otherwise both clear the same slot, or switch posters while an import
// writes. Each folder gets a lock file "velvane-import.lock". The lock of a program that was killed
// is taken over (its owner no longer runs). Within one program the lock may be taken again while it
// is held, so a front end can hold it around the bitmap choice and the import that follows.
class ImportLock {
 public:
  // RefuseIfBusyAnywhere refuses also while this program holds the lock: a window's delete or
  // switch while its own import waits for the converter.
  enum class Mode { RefuseIfBusy, WaitIfBusy, RefuseIfBusyAnywhere };

  ImportLock();
  ~ImportLock();
  ImportLock(const ImportLock&) = delete;
  ImportLock& operator=(const ImportLock&) = delete;

  // Takes the lock of each folder, in the order given. When another program holds one:
  // RefuseIfBusy fails at once; WaitIfBusy tells `onWait` once and waits. The message names
  // `destination`, the folder this program is about to change (the posters folder an import
  // writes into), when there is one: the folder locked may be only the working folder, which
  // tells the player nothing.
  Result<void> Take(const QStringList& folders, Mode mode,
                    const std::function<void(const QString& message)>& onWait,
                    const QString& destination = QString());
  // Take failed because another import holds the lock (not because the folder cannot hold a
  // lock file: a read-only folder, in which nothing can change anyway).
  bool busy() const { return busy_; }

  static inline const QString kFileName = QStringLiteral("velvane-import.lock");

 private:
  std::vector<QString> taken_;
  bool busy_ = false;
};

}  // namespace velvane
