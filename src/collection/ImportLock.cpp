#include "collection/ImportLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <map>

namespace velvane {
namespace {

// The locks this program holds, by lock file, with how often each was taken.
struct Held {
  std::unique_ptr<QLockFile> file;
  int count = 0;
};
std::map<QString, Held>& HeldLocks() {
  static std::map<QString, Held> held;
  return held;
}

// Names the folder this program is about to change; the folder locked may be only the
// working folder, which tells the player nothing.
QString Busy(const QString& destination) {
  QString text = QCoreApplication::translate(
      "ImportLock", "Another import is under way (in the window or posterctl).");
  if (!destination.isEmpty()) {
    text += QLatin1Char(' ') +
            QCoreApplication::translate("ImportLock", "%1 is changed only when it has finished.")
                .arg(QDir::toNativeSeparators(destination));
  }
  return text;
}

}  // namespace

ImportLock::ImportLock() = default;

ImportLock::~ImportLock() {
  auto& held = HeldLocks();
  for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) {
    const auto found = held.find(*it);
    if (found == held.end()) continue;
    if (--found->second.count == 0) held.erase(found);  // unlocks and deletes the lock file
  }
}

Result<void> ImportLock::Take(const QStringList& folders, Mode mode,
                              const std::function<void(const QString&)>& onWait,
                              const QString& destination) {
  auto& held = HeldLocks();
  for (const QString& folder : folders) {
    const QString path = QDir(folder).absoluteFilePath(kFileName);
    if (const auto found = held.find(path); found != held.end()) {
      if (mode == Mode::RefuseIfBusyAnywhere) {
        busy_ = true;
        return Failure{
            Busy(destination) + QLatin1Char(' ') +
            QCoreApplication::translate("ImportLock", "Try again when it has finished.")};
      }
      ++found->second.count;
      taken_.push_back(path);
      continue;
    }
    auto file = std::make_unique<QLockFile>(path);
    // An import may wait on the player or the converter for long; only a lock whose owner no
    // longer runs is stale.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) {
      if (file->error() != QLockFile::LockFailedError) {
        return Failure{
            QCoreApplication::translate(
                "ImportLock", "Cannot lock %1 for the import: the folder cannot be written to.")
                .arg(QDir::toNativeSeparators(folder))};
      }
      if (mode != Mode::WaitIfBusy) {
        busy_ = true;
        return Failure{
            Busy(destination) + QLatin1Char(' ') +
            QCoreApplication::translate("ImportLock", "Try again when it has finished.")};
      }
      if (onWait)
        onWait(Busy(destination) + QLatin1Char(' ') +
               QCoreApplication::translate("ImportLock", "Waiting for it to finish..."));
      if (!file->lock()) {
        return Failure{QCoreApplication::translate("ImportLock", "Cannot lock %1 for the import.")
                           .arg(QDir::toNativeSeparators(folder))};
      }
    }
    held.emplace(path, Held{std::move(file), 1});
    taken_.push_back(path);
  }
  return {};
}

}  // namespace velvane
