/*
 * Keeps the player's own choice of Downloads folder in the settings, judges a folder the player
 * gives, and picks which folder is used and with what explanation. CheckChosenDownloadFolder turns
 * the given folder into the one to use: the posters folder gives way to its parent, a folder
 * holding "Downloads" to that sub-folder, and anything not named Downloads nor inside one is
 * doubted. ResolveDownloadFolder prefers the stored choice while it is a directory, else the
 * folder found from the game's settings. OfferDownloadFolderChoice ties these together: ask,
 * check, confirm a doubt, store, read the stored value back, then make its posters folder.
 */
#include "games/ChosenDownloadFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/PostersFolder.h"
#include "common/Prompter.h"
#include "games/DownloadFolder.h"
#include "platform/FolderMatch.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

const QString kDownloads = QStringLiteral("Downloads");

// Wine finds "downloads" as "Downloads", and Windows ignores letter case in any case.
bool IsNamed(const QString& path, const QString& name) {
  // Only the last path component is compared, so "/x/DOWNLOADS" matches and "/x/Downloads/Sub"
  // does not.
  return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

// The sub-folder of `folder` called `name`, in whatever letter case it has; empty if none.
QString SubFolderNamed(const QString& folder, const QString& name) {
  const QDir dir(folder);
  // Hidden folders are listed too; if two entries differ only in letter case, the first one listed
  // is returned.
  for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return {};
}

// Walks from `path` up through its parents; for "/home/u/Downloads/Sub" the second step,
// "/home/u/Downloads", matches.
bool IsOrIsInsideDownloads(QString path) {
  for (; !path.isEmpty(); path = QFileInfo(path).path()) {
    if (IsNamed(path, kDownloads)) return true;
    // Stops at a root or where the parent of a path is the path itself (a relative "." has parent
    // "."), which would otherwise loop forever.
    if (QFileInfo(path).isRoot() || QFileInfo(path).path() == path) break;
  }
  return false;
}

}  // namespace

QString ChosenDownloadFolder(const SettingsStore& settings) {
  return settings.GetSetting(setting::kApplication, setting::kOwnSection,
                             setting::kChosenDownloadFolder, QString());
}

Result<void> SetChosenDownloadFolder(SettingsStore& settings, const QString& folder) {
  // An empty `folder` becomes the working directory through absolutePath, so emptiness is tested
  // separately to refuse it rather than store that directory.
  const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
  if (folder.isEmpty() || !QFileInfo(absolute).isDir()) {
    return Failure{QCoreApplication::translate("ChosenDownloadFolder", "There is no folder %1.")
                       .arg(Native(absolute))};
  }
  // The cleaned absolute form is what is stored, so every later ChosenDownloadFolder returns it in
  // that form.
  return settings.SaveSetting(setting::kApplication, setting::kOwnSection,
                              setting::kChosenDownloadFolder, absolute);
}

Result<void> ClearChosenDownloadFolder(SettingsStore& settings) {
  // An empty value is what ChosenDownloadFolder reports as nothing chosen.
  return settings.SaveSetting(setting::kApplication, setting::kOwnSection,
                              setting::kChosenDownloadFolder, QString());
}

ChosenFolderCheck CheckChosenDownloadFolder(const QString& chosen) {
  ChosenFolderCheck check;
  const QString given = QDir::cleanPath(QDir(chosen).absolutePath());
  check.folder = given;
  // A missing folder gets neither note nor doubt; SetChosenDownloadFolder refuses it when it is
  // stored.
  if (chosen.isEmpty() || !QFileInfo(given).isDir()) return check;  // refused when stored

  // The name to match is the last component of the posters folder path that PostersFolder builds
  // on an empty base.
  const QString postersFolderName =
      QDir(QDir::fromNativeSeparators(PostersFolder(QString()))).dirName();
  // Tested first, so a given posters folder is replaced by its parent; whether that parent is a
  // Downloads folder is left to the doubt test below.
  if (IsNamed(given, postersFolderName)) {
    check.folder = QFileInfo(given).path();
    check.note = QCoreApplication::translate(
                     "ChosenDownloadFolder",
                     "%1 is the posters folder itself; the Downloads folder is the one above "
                     "it: %2")
                     .arg(Native(given), Native(check.folder));
  } else if (!IsNamed(given, kDownloads)) {
    // Only a folder not itself named Downloads is searched, e.g. ".../EA Games/The Sims 2" becomes
    // ".../EA Games/The Sims 2/Downloads" when that sub-folder exists.
    if (const QString downloads = SubFolderNamed(given, kDownloads); !downloads.isEmpty()) {
      check.folder = downloads;
      check.note = QCoreApplication::translate(
                       "ChosenDownloadFolder",
                       "%1 holds the game's Downloads folder; the posters go there: %2")
                       .arg(Native(given), Native(downloads));
    }
  }
  // The doubt judges the folder to be used, not the one given, and any sub-folder of a Downloads
  // folder passes.
  if (!IsOrIsInsideDownloads(check.folder)) {
    check.doubt = QCoreApplication::translate(
                      "ChosenDownloadFolder",
                      "%1 is not a Downloads folder, nor inside one. The game loads posters only "
                      "from \"Downloads\" in its folder under \"EA Games\" in your documents: "
                      "posters put here may not show in the game.")
                      .arg(Native(check.folder));
  }
  return check;
}

DownloadFolderInUse ResolveDownloadFolder(const DownloadFolderFound& found,
                                          const SettingsStore& settings) {
  const QString chosen = ChosenDownloadFolder(settings);
  // A stored choice counts only while it is a directory; a vanished one falls through to the found
  // folder with a reason saying so.
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) {
    return {chosen,
            QCoreApplication::translate(
                "ChosenDownloadFolder",
                "Chosen by you; 'posterctl set-downloads --clear' goes back to the folder the "
                "game's settings name."),
            true};
  }
  QString reason;
  if (!chosen.isEmpty()) {
    reason = QCoreApplication::translate(
                 "ChosenDownloadFolder",
                 "The folder you chose, %1, is not there; using the one the game's settings "
                 "name.")
                 .arg(Native(chosen)) +
             QLatin1Char(' ');
  }
  // An empty composed path is how FindDownloadFolder reports that no copy of the game was found,
  // so no folder is given.
  if (found.composedPath.isEmpty()) {
    reason += downloadtext::NoGameFound() + QLatin1Char(' ') +
              QCoreApplication::translate(
                  "ChosenDownloadFolder",
                  "Start the game once, or choose its Downloads folder with 'posterctl "
                  "set-downloads DIR'.");
    return {{}, reason, false};
  }
  // A found folder that does not exist yet is still returned, so posters have a destination once
  // the game makes it; only the reason differs.
  reason +=
      found.downloadFolder.isEmpty() || !QFileInfo(found.downloadFolder).isDir()
          ? QCoreApplication::translate(
                "ChosenDownloadFolder",
                "Found from the game's settings, but not there: start the game once, or "
                "choose the folder with 'posterctl set-downloads DIR'.")
          : QCoreApplication::translate("ChosenDownloadFolder", "Found from the game's settings.");
  return {found.downloadFolder, reason, false};
}

QString downloadtext::NotFound(const QString& expected) {
  QString text;
  // An empty `expected` means no copy of the game was found, so there is no path to name.
  if (expected.isEmpty()) {
    text = NoGameFound() + QLatin1Char('\n') +
           QCoreApplication::translate("ChosenDownloadFolder",
                                       "Start the game once, and then this program again.");
  } else {
    text = QCoreApplication::translate("ChosenDownloadFolder",
                                       "The game's Downloads folder was not found.") +
           QLatin1Char('\n') +
           QCoreApplication::translate("ChosenDownloadFolder",
                                       "It should be at %1. The game makes it when it first "
                                       "starts.")
               .arg(Native(expected));
  }
  text += QLatin1String("\n\n") +
          QCoreApplication::translate(
              "ChosenDownloadFolder",
              "Choose the folder where the game keeps its downloads (\"Downloads\" in the "
              "game's folder under \"EA Games\" in your documents), or go on without it: posters "
              "cannot be imported until a Downloads folder is there.");
  return text;
}

QString downloadtext::ChosenFolderGone(const QString& chosen, const QString& inUse) {
  QString text =
      QCoreApplication::translate("ChosenDownloadFolder",
                                  "The Downloads folder you chose, %1, is not there any more.")
          .arg(Native(chosen));
  // The folder in use is named only when it exists as a directory; otherwise the text just says
  // the choice is gone.
  if (!inUse.isEmpty() && QFileInfo(inUse).isDir()) {
    text += QLatin1Char(' ') + QCoreApplication::translate(
                                   "ChosenDownloadFolder",
                                   "Until it is back, posters go to the folder the game's settings "
                                   "name: %1")
                                   .arg(Native(inUse));
  }
  return text;
}

QString downloadtext::UseDoubtfulFolder(const QString& doubt) {
  return doubt + QLatin1String("\n\n") +
         QCoreApplication::translate("ChosenDownloadFolder", "Use this folder all the same?");
}

Result<QString> OfferDownloadFolderChoice(const QString& expected, DownloadFolderQuestion& question,
                                          SettingsStore& settings, Prompter& prompter) {
  ChosenFolderCheck check;
  // Repeats while the player declines a doubtful folder; a folder with no doubt is taken at once.
  for (;;) {
    const QString answer = question.AskForDownloadFolder(expected);
    // Going on without a folder returns before anything is stored, so an earlier stored choice
    // stays as it was.
    if (answer.isEmpty()) return QString();
    check = CheckChosenDownloadFolder(answer);
    if (check.doubt.isEmpty() || prompter.Confirm(downloadtext::UseDoubtfulFolder(check.doubt),
                                                  Prompter::DefaultAnswer::No)) {
      break;
    }
  }
  // The note is shown once, after the loop, for the folder finally accepted.
  if (!check.note.isEmpty()) prompter.Inform(check.note, Prompter::Icon::None);
  if (const Result<void> chosen = SetChosenDownloadFolder(settings, check.folder); !chosen) {
    return Failure{chosen.error()};
  }
  // Read back rather than taken from `check`, so the result is the cleaned absolute form
  // ResolveDownloadFolder will later read.
  const QString folder = ChosenDownloadFolder(settings);
  const QString posters = QDir::cleanPath(PostersFolder(folder));
  // A failure here is only reported; the stored choice and the returned folder stand.
  if (!platform::CreateFolderLevel(posters)) {
    prompter.Inform(
        QCoreApplication::translate("ChosenDownloadFolder", "Cannot create the posters folder %1.")
            .arg(Native(posters)),
        Prompter::Icon::Stop);
  }
  return folder;
}

}  // namespace velvane
