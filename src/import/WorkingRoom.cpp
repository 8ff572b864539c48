#include "import/WorkingRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "platform/FileOps.h"

namespace velvane {
namespace {

const QString kLockName = QStringLiteral("velvane-room.lock");
constexpr int kRemoveAttempts = 20;
constexpr unsigned long kRemovePause = 100;  // milliseconds

}  // namespace

Result<std::unique_ptr<WorkingRoom>> WorkingRoom::Make(const QString& workFolder) {
  std::unique_ptr<WorkingRoom> room(new WorkingRoom);
  room->dir_ = std::make_unique<QTemporaryDir>(QDir(workFolder).filePath(kPrefix + "XXXXXX"));
  room->dir_->setAutoRemove(false);  // removed by the room itself, the lock last
  if (!room->dir_->isValid()) {
    return Failure{
        QCoreApplication::translate("WorkingRoom", "Cannot make a working folder in %1: %2")
            .arg(platform::NativePath(workFolder), room->dir_->errorString())};
  }
  room->lock_ = std::make_unique<QLockFile>(room->dir_->filePath(kLockName));
  room->lock_->setStaleLockTime(0);
  if (!room->lock_->tryLock(0)) {
    return Failure{QCoreApplication::translate("WorkingRoom", "Cannot lock the working folder %1.")
                       .arg(platform::NativePath(room->dir_->path()))};
  }
  return room;
}

WorkingRoom::~WorkingRoom() {
  if (!dir_) return;
  if (!lock_ || !lock_->isLocked()) {
    dir_->remove();
    return;
  }
  // Windows deletes no file, nor the folder, that a process still holds: the converter that
  // ran here may not have let go of it yet though it has ended (a virus scanner may hold a
  // new file too). Tried for a while, the lock taken again between tries, so a room that
  // stays is one a later sweep takes for a killed import's.
  QDir room(dir_->path());
  for (int attempt = 0; attempt < kRemoveAttempts; ++attempt) {
    if (attempt > 0) QThread::msleep(kRemovePause);
    bool emptied = true;
    for (const QString& name : room.entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                              QDir::System | QDir::NoDotAndDotDot)) {
      if (name == kLockName) continue;
      const QFileInfo entry(room.filePath(name));
      emptied = (entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                     : QFile::remove(entry.filePath())) &&
                emptied;
    }
    if (!emptied) continue;
    lock_->unlock();
    if (room.rmdir(room.path())) return;
    if (!lock_->tryLock(0)) return;  // taken meanwhile: the room is another's to remove
  }
  // Held until this program ends, which leaves the lock file to say the room is stale.
  static_cast<void>(lock_.release());
}

QString WorkingRoom::path() const { return dir_->path(); }

QString WorkingRoom::filePath(const QString& name) const {
  return platform::NativePath(dir_->filePath(name));
}

Result<void> WriteWorkingFile(const QString& workFolder, const QString& name,
                              const QByteArray& bytes) {
  const Result<std::unique_ptr<WorkingRoom>> room = WorkingRoom::Make(workFolder);
  if (!room) return Failure{room.error()};
  const QString staged = (*room)->filePath(name);
  if (Result<void> written = platform::WriteNewFile(staged, bytes); !written) return written;
  return platform::MoveIntoPlace(staged, QDir(workFolder).filePath(name));
}

QStringList SweepWorkingRooms(const QString& workFolder) {
  static const QRegularExpression kRoom(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(WorkingRoom::kPrefix) + QStringLiteral("[A-Za-z0-9]{6}")));
  QStringList notRemoved;
  const QDir work(workFolder);
  for (const QString& name : work.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (!kRoom.match(name).hasMatch()) continue;
    QDir room(work.filePath(name));
    // A room without its lock is being made right now, or was left before its lock was
    // taken: only one whose lock a killed program left is ours to remove.
    if (!room.exists(kLockName)) continue;
    QLockFile lock(room.filePath(kLockName));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) continue;
    lock.unlock();
    if (!room.removeRecursively()) notRemoved << platform::NativePath(room.path());
  }
  return notRemoved;
}

}  // namespace velvane
