#include "collection/EnableSwitch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "common/NumericValue.h"
#include "common/PosterNames.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("EnableSwitch", text); }

// Renames `from` to `to`, never replacing a file: a taken name leaves both as they are.
// Gives why the file kept its name, or empty text when it was renamed.
QString RenameOrSayWhy(const QString& from, const QString& to, bool switchingOff) {
  const QString name = QFileInfo(from).fileName();
  if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
    return (switchingOff ? Tr("%1 stays switched on: %2 is already there.")
                         : Tr("%1 stays switched off: %2 is already there."))
        .arg(name, QFileInfo(to).fileName());
  }
  QFile file(from);
  if (file.rename(to)) return {};
  return (switchingOff ? Tr("%1 stays switched on: %2") : Tr("%1 stays switched off: %2"))
      .arg(name, file.errorString());
}

}  // namespace

SwitchResult SwitchPosters(int checkState, const QString& downloadFolder, SettingsStore& settings) {
  SwitchResult result;
  if (checkState != 0 && checkState != 1) return result;
  const bool switchingOff = checkState == 0;
  result.ran = true;

  // Without a download folder the posters folder would be taken at the file system's root.
  QStringList names;
  if (downloadFolder.isEmpty()) {
    result.failures << Tr("The game's Downloads folder is not known, so no poster was switched.");
  } else {
    names = ScanPosters(downloadFolder, switchingOff ? PosterKind::Enabled : PosterKind::Disabled);
  }
  const QString folder = PostersFolder(downloadFolder);
  for (const QString& name : names) {
    const QString target = switchingOff ? DisabledFileName(name) : EnabledFileName(name);
    const QString failure = RenameOrSayWhy(folder + name, folder + target, switchingOff);
    if (failure.isEmpty()) {
      ++result.renamed;
    } else {
      result.failures << failure;
    }
  }

  QString error;
  if (!settings.SaveSetting(setting::kApplication, setting::kSection, setting::kPostersEnabled,
                            switchingOff ? QStringLiteral("0") : QStringLiteral("1"), &error)) {
    result.failures << error;
  }
  return result;
}

std::optional<int> CheckStateFromFlag(const QString& flag) {
  const std::optional<qint32> number = WholeNumberFromText(flag);
  // Outside 16 bits the conversion itself fails; inside, the check box takes 0, 1 or 2 only.
  if (!number || *number < 0 || *number > 2) return std::nullopt;
  return *number;
}

}  // namespace velvane
