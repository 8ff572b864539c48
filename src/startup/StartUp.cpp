#include "startup/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "collection/CutShortWork.h"
#include "collection/ImportLock.h"
#include "collection/PosterFileNames.h"
#include "common/AppFiles.h"
#include "games/ChosenDownloadFolder.h"
#include "games/DownloadFolder.h"
#include "games/GameSystem.h"
#include "import/WorkingRoom.h"
#include "platform/FileIdentity.h"
#include "platform/FileOps.h"
#include "platform/FolderMatch.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

// Check1's state in the window layout, before the stored flag is applied.
constexpr int kInitialCheckState = 1;

// True when the folder was made here.
bool CreateFolder(const QString& path, QStringList& account) {
  if (path.isEmpty() || QFileInfo(path).isDir()) return false;
  const bool made = platform::CreateFolderLevel(path);
  account << (made ? QCoreApplication::translate("StartUp", "Created %1.")
                   : QCoreApplication::translate("StartUp", "Could not create %1."))
                 .arg(QDir::toNativeSeparators(path));
  return made;
}

}  // namespace

StartUpResult StartUp(const StartUpEnvironment& env) {
  StartUpResult result;

  result.sourceBitmapPath = env.settings.GetSetting(setting::kApplication, setting::kSection,
                                                    setting::kSourceBitmapPath, QString());

  const DownloadFolderFound found = FindDownloadFolder(env.game);
  const DownloadFolderInUse inUse = ResolveDownloadFolder(found, env.settings);
  result.downloadFolder = inUse.folder;
  result.expectedDownloadFolder = found.downloadFolder.isEmpty()
                                      ? ShownGamePath(found.composedPath)
                                      : QDir::toNativeSeparators(found.downloadFolder);
  result.account = found.account;
  result.account << inUse.reason;

  result.downloadFolderMade = CreateFolder(result.downloadFolder, result.account);
  if (!result.downloadFolder.isEmpty()) {
    // The posters folder, without its trailing separator.
    CreateFolder(QDir::cleanPath(PostersFolder(result.downloadFolder)), result.account);
  }
  result.downloadFolderMissing =
      result.downloadFolder.isEmpty() || !QFileInfo(result.downloadFolder).isDir();
  if (const QString chosen = ChosenDownloadFolder(env.settings);
      !chosen.isEmpty() && !inUse.chosen) {
    result.chosenFolderGone = downloadtext::ChosenFolderGone(chosen, result.downloadFolder);
  }

  // The rooms of imports that were killed go now, not only at the next import.
  for (const QString& left : SweepWorkingRooms(env.appFolder)) {
    result.account << QCoreApplication::translate("StartUp", "Could not remove %1.").arg(left);
  }

  const QString workingBitmap = AppFilePath(env.appFolder, appfile::kWorkingBitmap);
  if (result.sourceBitmapPath.isEmpty()) static_cast<void>(platform::RemoveFile(workingBitmap));
  if (QFileInfo(workingBitmap).isFile()) result.previewPath = workingBitmap;

  // The posters folder is changed only with its lock held, as every other change to it is.
  const QString posters = result.downloadFolder.isEmpty()
                              ? QString()
                              : QDir::cleanPath(PostersFolder(result.downloadFolder));
  ImportLock lock;
  const bool locked = !posters.isEmpty() && QFileInfo(posters).isDir() &&
                      lock.Take({posters}, ImportLock::Mode::RefuseIfBusy, {}).ok();
  if (locked) result.mended = FinishCutShortWork(result.downloadFolder, env.settings);

  // The stored state is applied only to the folder it was made for: a switch-off made with
  // posterctl --downloads elsewhere leaves the posters of this folder as they are.
  result.checkState = kInitialCheckState;
  const StoredSwitch stored = ReadStoredSwitch(env.settings);
  const QString madeFor = StoredSwitchFolder(stored, found.downloadFolder);
  if (const std::optional<int> state = CheckStateFromFlag(stored.flag)) {
    if (*state != result.checkState) {
      if (!platform::SameFolder(madeFor, result.downloadFolder)) {
        result.account << QCoreApplication::translate(
                              "StartUp",
                              "The posters switch was stored for %1; the posters here are "
                              "left as they are.")
                              .arg(QDir::toNativeSeparators(madeFor));
      } else if (!locked && lock.busy()) {
        // Another program is changing the posters: the switch shows as it is stored, and
        // its pass runs at the next start.
        result.checkState = *state;
      } else {
        result.checkState = *state;
        result.switchResult = SwitchPosters(*state, result.downloadFolder, env.settings);
      }
    }
  }

  for (int n = 1; n <= 10; ++n) {
    result.funItems << QString::number(n);
    result.roomItems << QString::number(n);
    result.slotItems << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  }
  return result;
}

}  // namespace velvane
