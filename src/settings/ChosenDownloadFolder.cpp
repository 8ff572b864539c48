/*
 * Stores, reads and clears the player's chosen Downloads folder in its own settings section, and
 * decides between that folder and the one found from the game's settings. ResolveDownloadFolder
 * prefers the chosen folder only while it is a directory, and it explains its pick in a reason
 * text. OfferDownloadFolderChoice asks through a DownloadFolderQuestion, stores the answer through
 * SetChosenDownloadFolder, reads the stored form back and creates the posters folder in it.
 */
#include "settings/ChosenDownloadFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/PosterNames.h"
#include "settings/DownloadFolder.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ChosenDownloadFolder", text); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString ChosenDownloadFolder(const SettingsStore& settings) {
  // An empty default makes "never stored" and "cleared" read the same: nothing is chosen.
  return settings.GetSetting(setting::kApplication, setting::kOwnSection,
                             setting::kChosenDownloadFolder, QString());
}

bool SetChosenDownloadFolder(SettingsStore& settings, const QString& folder, QString* error) {
  // Relative input is resolved against the current directory and cleaned, e.g. "a/../b" becomes
  // "<current>/b", so the stored value does not depend on where a later run starts.
  const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
  // Empty input is rejected on its own, because QDir("") resolves to the current directory, which
  // would pass the directory test.
  if (folder.isEmpty() || !QFileInfo(absolute).isDir()) {
    if (error) *error = Tr("There is no folder %1.").arg(Native(absolute));
    return false;
  }
  return settings.SaveSetting(setting::kApplication, setting::kOwnSection,
                              setting::kChosenDownloadFolder, absolute, error);
}

// Clearing stores an empty value rather than removing the key; ChosenDownloadFolder reads that
// back as nothing chosen.
bool ClearChosenDownloadFolder(SettingsStore& settings, QString* error) {
  return settings.SaveSetting(setting::kApplication, setting::kOwnSection,
                              setting::kChosenDownloadFolder, QString(), error);
}

DownloadFolderInUse ResolveDownloadFolder(const DownloadFolderFound& found,
                                          const SettingsStore& settings) {
  const QString chosen = ChosenDownloadFolder(settings);
  // A chosen folder that has gone missing is skipped but kept in the settings, so it is used again
  // once it exists.
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) {
    return {chosen,
            Tr("Chosen by you; 'posterctl set-downloads --clear' goes back to the folder the "
               "game's settings name."),
            true};
  }
  QString reason;
  // The reason text can join two sentences: first why the chosen folder was passed over, then what
  // is known of the found folder.
  if (!chosen.isEmpty()) {
    reason = Tr("The folder you chose, %1, is not there; using the one the game's settings "
                "name.")
                 .arg(Native(chosen)) +
             QLatin1Char(' ');
  }
  // The found folder is returned even when it is empty or missing, so callers still learn where
  // the game expects it.
  reason += found.downloadFolder.isEmpty() || !QFileInfo(found.downloadFolder).isDir()
                ? Tr("Found from the game's settings, but not there: start the game once, or "
                     "choose the folder with 'posterctl set-downloads DIR'.")
                : Tr("Found from the game's settings.");
  return {found.downloadFolder, reason, false};
}

// The message has three parts: the fact that the folder was not found, where it should be (only
// when `expected` is known), and what the player can do, with a blank line before that last part.
QString downloadtext::NotFound(const QString& expected) {
  QString text = Tr("The game's Downloads folder was not found.");
  if (!expected.isEmpty()) {
    text += QLatin1Char('\n') + Tr("It should be at %1.").arg(Native(expected));
  }
  text += QLatin1String("\n\n") +
          Tr("Choose the folder where the game keeps its downloads (\"Downloads\" in the "
             "game's folder under \"EA Games\" in your documents), or go on without it: posters "
             "cannot be imported until a Downloads folder is there.");
  return text;
}

DownloadFolderOffer OfferDownloadFolderChoice(const QString& expected,
                                              DownloadFolderQuestion& question,
                                              SettingsStore& settings) {
  const QString answer = question.AskForDownloadFolder(expected);
  // An empty answer means the player goes on without a folder: nothing is stored, and the offer is
  // empty with no error.
  if (answer.isEmpty()) return {};
  QString error;
  if (!SetChosenDownloadFolder(settings, answer, &error)) return {{}, error};
  // The folder is read back from the settings, so the caller gets the stored absolute, cleaned
  // form rather than the answer as typed.
  const QString folder = ChosenDownloadFolder(settings);
  const QString posters = QDir::cleanPath(PostersFolder(folder));
  // mkdir makes one level only; that is enough here, since SetChosenDownloadFolder has already
  // checked that the Downloads folder exists. If making it fails, the folder stays remembered and
  // is returned together with the error.
  if (!QFileInfo(posters).isDir() && !QDir().mkdir(posters)) {
    return {folder, Tr("Cannot create the posters folder %1.").arg(Native(posters))};
  }
  return {folder, {}};
}

}  // namespace velvane
