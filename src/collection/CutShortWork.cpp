/*
 * Places an imported poster in the posters folder by way of a journal, and on a later start
 * finishes or undoes whatever a journal shows was cut short. PlacePoster records the slot, final
 * name, temporary name, content digest and files to replace before any file is written. It then
 * writes the temporary file, moves it into place, deletes the replaced posters and removes the
 * journal. FinishCutShortWork reads that journal back: an import is completed when the temporary
 * or placed file holds the recorded digest and rolled back otherwise, and a switch is handed to
 * CompleteSwitch. FinishCutShortWorkIfIdle does this only when the import lock is free.
 */
#include "collection/CutShortWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "collection/EnableSwitch.h"
#include "collection/ImportLock.h"
#include "collection/PosterFileNames.h"
#include "platform/FileIdentity.h"
#include "platform/FileOps.h"

namespace velvane {
namespace {

// "<poster file>.velvane-XXXXXX.tmp": the game loads only ".package" files, and the name is
// recorded in the journal before the file is made, so only a start that reads it there
// removes it.
QString TemporaryName(const QString& fileName) {
  // The string literal holds 62 letters and digits plus its terminating NUL, so the NUL is left
  // out of the count and bounded(62) picks an index from 0 to 61.
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString suffix;
  for (int i = 0; i < 6; ++i) {
    suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
  }
  return fileName + QStringLiteral(".velvane-") + suffix + QStringLiteral(".tmp");
}

// A symbolic link whose target is gone fails QFileInfo::exists but still takes the name, so it
// counts as there.
bool Exists(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

// A folder, a missing path or a file that cannot be read all count as not holding the digest.
bool HoldsDigest(const QString& path, const QString& digest) {
  if (!QFileInfo(path).isFile()) return false;
  const Result<QByteArray> read = platform::ReadWholeFile(path);
  return read && PosterDigest(*read) == digest;
}

// Deletes the old posters, never the one now at `placed`.
QStringList DeleteReplaced(const QString& folder, const QStringList& toReplace,
                           const QString& placed, const StepHook& onStep) {
  QStringList notDeleted;
  for (const QString& old : toReplace) {
    if (!Exists(folder + old)) continue;
    // An old name that may be the very file just placed, for instance when the new poster keeps an
    // old poster's name, is skipped, because deleting it would delete the new poster.
    if (platform::MightBeSameFile(folder + old, placed)) continue;
    if (const Result<void> removed = platform::RemoveFile(folder + old); !removed) {
      notDeleted << removed.error();
    } else if (onStep) {
      onStep("deleted");
    }
  }
  return notDeleted;
}

QString Names(const QStringList& fileNames) {
  QStringList names;
  for (const QString& file : fileNames) {
    const auto poster = ReadPosterFileName(file);
    names << (poster ? poster->name : file);
  }
  return names.join(QStringLiteral(", "));
}

QString FinishImport(const QString& folder, const PostersJournal& j) {
  const QString placed = folder + j.poster;
  const QString temporary = folder + j.temporary;
  const QString name = Names({j.poster});
  bool finished = false;
  QString trouble;
  if (Exists(temporary)) {
    // Only a temporary file whose bytes match the recorded digest is moved. A write cut short
    // partway fails the check, so the temporary file is removed and the slot keeps its old poster.
    if (HoldsDigest(temporary, j.sha256)) {
      const Result<void> moved = platform::MoveIntoPlace(temporary, placed);
      finished = moved.ok();
      trouble = moved.error();
    }
    // The removal's result is ignored: the slot's outcome is the same either way.
    if (!finished) static_cast<void>(platform::RemoveFile(temporary));
  } else {
    // With no temporary file left, either the move had already happened, and the placed file holds
    // the digest, or the temporary file was never written.
    finished = HoldsDigest(placed, j.sha256);
  }
  if (!finished) {
    QString line = QCoreApplication::translate(
                       "CutShortWork",
                       "The import of %1 into slot %2 was cut short before its poster was in "
                       "place; it was undone, and the slot keeps what it had.")
                       .arg(name, j.slot);
    if (!trouble.isEmpty()) line += QLatin1Char(' ') + trouble;
    return line;
  }
  // This runs again the deletions that an interrupted PlacePoster may not have reached.
  const QStringList notDeleted = DeleteReplaced(folder, j.replaces, placed, {});
  QString line =
      QCoreApplication::translate("CutShortWork",
                                  "The import of %1 into slot %2 was cut short; it was finished.")
          .arg(name, j.slot);
  if (!notDeleted.isEmpty()) {
    line += QLatin1Char(' ') +
            QCoreApplication::translate("CutShortWork", "The poster it replaces is still there: %1")
                .arg(notDeleted.join(QLatin1Char(' ')));
  }
  return line;
}

QString FinishSwitch(const QString& downloadFolder, const PostersJournal& j,
                     SettingsStore& settings) {
  const SwitchResult done = CompleteSwitch(j.files, j.switchingOff, downloadFolder, settings);
  if (done.stored) {
    return (j.switchingOff
                ? QCoreApplication::translate(
                      "CutShortWork",
                      "Switching the posters off was cut short; it was finished: %n poster(s) "
                      "switched off.",
                      nullptr, done.renamed)
                : QCoreApplication::translate(
                      "CutShortWork",
                      "Switching the posters on was cut short; it was finished: %n poster(s) "
                      "switched on.",
                      nullptr, done.renamed));
  }
  return (j.switchingOff ? QCoreApplication::translate(
                               "CutShortWork",
                               "Switching the posters off was cut short and could not be "
                               "finished; they were switched back on:")
                         : QCoreApplication::translate(
                               "CutShortWork",
                               "Switching the posters on was cut short and could not be "
                               "finished; they were switched back off:")) +
         QLatin1Char(' ') + done.failures.join(QLatin1Char(' '));
}

}  // namespace

PlaceResult PlacePoster(const QString& postersFolder, const QString& slot, const QString& fileName,
                        const QByteArray& bytes, const QStringList& toReplace,
                        const StepHook& onStep) {
  PlaceResult result;
  const QString folder = QDir(postersFolder).path() + QLatin1Char('/');
  PostersJournal journal;
  journal.action = PostersJournal::Action::Import;
  journal.slot = slot;
  journal.poster = fileName;
  journal.temporary = TemporaryName(fileName);
  journal.sha256 = PosterDigest(bytes);
  journal.replaces = toReplace;
  if (const Result<void> written = WriteJournal(postersFolder, journal); !written) {
    result.error = written.error();
    return result;
  }
  if (onStep) onStep("journal");
  const QString temporary = folder + journal.temporary;
  const QString placed = folder + fileName;
  // Each failure before the move undoes both the temporary file and the journal, so nothing is
  // left for the next start to act on; result.placed stays false.
  auto fail = [&](const QString& error) {
    static_cast<void>(platform::RemoveFile(temporary));
    static_cast<void>(RemoveJournal(postersFolder));
    result.error = error;
    return result;
  };
  if (const Result<void> written = platform::WriteNewFile(temporary, bytes); !written) {
    return fail(written.error());
  }
  if (onStep) onStep("written");
  if (const Result<void> moved = platform::MoveIntoPlace(temporary, placed); !moved) {
    return fail(moved.error());
  }
  // From here on the poster is in place. A replaced poster that cannot be deleted is reported in
  // notDeleted and does not undo the import.
  result.placed = true;
  if (onStep) onStep("placed");
  result.notDeleted = DeleteReplaced(folder, toReplace, placed, onStep);
  // The journal goes only after the deletions, so an import cut short between the move and the
  // deletions is finished by FinishImport on the next start.
  static_cast<void>(RemoveJournal(postersFolder));
  return result;
}

QString FinishCutShortWork(const QString& downloadFolder, SettingsStore& settings) {
  if (downloadFolder.isEmpty()) return {};
  const QString postersFolder = PostersFolder(downloadFolder);
  const JournalFound found = ReadJournal(postersFolder);
  // With no journal at all, nothing was cut short, and the empty text means there is nothing to
  // tell.
  if (!found.journal && !found.damaged) return {};
  QString line;
  if (found.damaged) {
    // Cut short while it was written, before anything it describes had begun; or written by
    // hand, and then not acted on.
    line = QCoreApplication::translate("CutShortWork",
                                       "A change to the posters was cut short before it began; "
                                       "nothing needed mending.");
  } else if (found.journal->action == PostersJournal::Action::Import) {
    line = FinishImport(QDir(postersFolder).path() + QLatin1Char('/'), *found.journal);
  } else {
    line = FinishSwitch(downloadFolder, *found.journal, settings);
  }
  // The journal is removed after each of the three cases, the damaged one included, so the same
  // message is not given again at the next start.
  static_cast<void>(RemoveJournal(postersFolder));
  return line;
}

QString FinishCutShortWorkIfIdle(const QString& downloadFolder, SettingsStore& settings) {
  if (downloadFolder.isEmpty()) return {};
  const QString postersFolder = QDir::cleanPath(PostersFolder(downloadFolder));
  // Without a posters folder there can be no journal, and nothing is locked or read.
  if (!QFileInfo(postersFolder).isDir()) return {};
  ImportLock lock;
  // While another holder has the lock its work is still under way; the journal is left for a later
  // call.
  if (!lock.Take({postersFolder}, ImportLock::Mode::RefuseIfBusy, {})) return {};
  return FinishCutShortWork(downloadFolder, settings);
}

}  // namespace velvane
