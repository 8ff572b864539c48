#include "collection/EnableSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "collection/CutShortWork.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersFolderScan.h"
#include "collection/PostersJournal.h"
#include "common/NumericValue.h"
#include "games/ChosenDownloadFolder.h"
#include "platform/FileIdentity.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

// Renames `from` to `to`, never replacing a file: a taken name leaves both as they are.
// Gives why the file kept its name, or empty text when it was renamed.
QString RenameOrSayWhy(const QString& from, const QString& to, bool switchingOff) {
  const QString name = QFileInfo(from).fileName();
  if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
    return (switchingOff ? QCoreApplication::translate("EnableSwitch",
                                                       "%1 stays switched on: %2 is already there.")
                         : QCoreApplication::translate(
                               "EnableSwitch", "%1 stays switched off: %2 is already there."))
        .arg(name, QFileInfo(to).fileName());
  }
  QFile file(from);
  if (file.rename(to)) return {};
  return (switchingOff ? QCoreApplication::translate("EnableSwitch", "%1 stays switched on: %2")
                       : QCoreApplication::translate("EnableSwitch", "%1 stays switched off: %2"))
      .arg(name, file.errorString());
}

}  // namespace

SwitchResult SwitchPosters(int checkState, const QString& downloadFolder, SettingsStore& settings,
                           const StepHook& onStep) {
  SwitchResult result;
  if (checkState != 0 && checkState != 1) return result;
  const bool switchingOff = checkState == 0;
  result.ran = true;

  // Without a download folder the posters folder would be taken at the file system's root.
  if (downloadFolder.isEmpty()) {
    result.failures << QCoreApplication::translate(
        "EnableSwitch", "The game's Downloads folder is not known, so no poster was switched.");
    result.failures << QCoreApplication::translate("EnableSwitch",
                                                   "The posters switch was left as it was.");
    return result;
  }
  // A change that a killed program left half done is mended first: its journal is the one
  // this pass would write.
  const QString mended = FinishCutShortWork(downloadFolder, settings);
  const QStringList names =
      ScanPosters(downloadFolder, switchingOff ? PosterKind::Enabled : PosterKind::Disabled);
  // Recorded before the first rename: a kill half-way through leaves it, and the next start
  // finishes the pass.
  const QString folder = PostersFolder(downloadFolder);
  if (!names.isEmpty()) {
    PostersJournal journal;
    journal.action = PostersJournal::Action::Switch;
    journal.switchingOff = switchingOff;
    journal.downloadFolder = QDir::cleanPath(downloadFolder);
    journal.files = names;
    if (const Result<void> written = WriteJournal(folder, journal); !written) {
      result.failures << written.error()
                      << QCoreApplication::translate("EnableSwitch",
                                                     "The posters switch was left as it was.");
      return result;
    }
    if (onStep) onStep("journal");
  }
  result = CompleteSwitch(names, switchingOff, downloadFolder, settings, onStep);
  if (!names.isEmpty()) static_cast<void>(RemoveJournal(folder));
  result.mended = mended;
  return result;
}

SwitchResult CompleteSwitch(const QStringList& names, bool switchingOff,
                            const QString& downloadFolder, SettingsStore& settings,
                            const StepHook& onStep) {
  SwitchResult result;
  result.ran = true;
  const QString folder = PostersFolder(downloadFolder);
  QStringList renamedTo;  // the new names, to give back if the pass fails
  for (const QString& name : names) {
    const QString target = switchingOff ? DisabledFileName(name) : EnabledFileName(name);
    // A pass cut short by a kill renamed some already; a file gone since is nobody's poster.
    if (!QFileInfo::exists(folder + name) && !QFileInfo(folder + name).isSymLink()) {
      if (QFileInfo::exists(folder + target)) renamedTo << target;
      continue;
    }
    const QString failure = RenameOrSayWhy(folder + name, folder + target, switchingOff);
    if (failure.isEmpty()) {
      renamedTo << target;
      if (onStep) onStep("renamed");
    } else {
      result.failures << failure;
    }
  }

  if (result.failures.isEmpty()) {
    // One write: a flag must never be left paired with the folder of another state.
    const Result<void> saved = settings.SaveSettings(
        setting::kApplication,
        {{setting::kSection, setting::kPostersEnabled,
          switchingOff ? QStringLiteral("0") : QStringLiteral("1")},
         {setting::kOwnSection, setting::kSwitchFolder, QDir::cleanPath(downloadFolder)}});
    result.stored = saved.ok();
    if (!saved) result.failures << saved.error();
  }
  if (result.stored) {
    result.renamed = renamedTo.size();
    return result;
  }
  // Half a pass would leave posters that the stored state, and so the next start, does not
  // know are switched: every file gets its name back, and the switch stays as it was.
  for (const QString& name : renamedTo) {
    const QString back = switchingOff ? EnabledFileName(name) : DisabledFileName(name);
    if (!RenameOrSayWhy(folder + name, folder + back, !switchingOff).isEmpty()) {
      result.failures << QCoreApplication::translate("EnableSwitch",
                                                     "%1 could not be given its name %2 back.")
                             .arg(name, back);
      ++result.renamed;
    }
  }
  result.failures << QCoreApplication::translate("EnableSwitch",
                                                 "The posters switch was left as it was.");
  return result;
}

StoredSwitch ReadStoredSwitch(const SettingsStore& settings) {
  StoredSwitch stored;
  const QString flag = settings.GetSetting(setting::kApplication, setting::kSection,
                                           setting::kPostersEnabled, QString());
  // GetSetting gives the default for a missing value; an empty stored text is a value.
  const QString probe = settings.GetSetting(setting::kApplication, setting::kSection,
                                            setting::kPostersEnabled, QStringLiteral("\n"));
  stored.flagStored = probe != QStringLiteral("\n");
  stored.flag = stored.flagStored ? flag : QStringLiteral("1");
  stored.folder = settings.GetSetting(setting::kApplication, setting::kOwnSection,
                                      setting::kSwitchFolder, QString());
  return stored;
}

QString StoredSwitchFolder(const StoredSwitch& stored, const QString& gameDownloadFolder) {
  return stored.folder.isEmpty() ? gameDownloadFolder : stored.folder;
}

bool PostersSwitchedOff(const StoredSwitch& stored, const QString& downloadFolder) {
  return CheckStateFromFlag(stored.flag) == 0 &&
         platform::SameFolder(StoredSwitchFolder(stored, downloadFolder), downloadFolder);
}

std::optional<int> CheckStateFromFlag(const QString& flag) {
  const std::optional<qint32> number = WholeNumberFromText(flag);
  // Outside 16 bits the conversion itself fails; inside, the check box takes 0, 1 or 2 only.
  if (!number || *number < 0 || *number > 2) return std::nullopt;
  return *number;
}

}  // namespace velvane
