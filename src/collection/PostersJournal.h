#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "base/Result.h"

namespace velvane {

// What a change to the posters folder is about to do, written beside its lock before the
// first file changes and removed once the last has. A program killed half-way leaves it
// behind, and the next start of either program finishes the change or undoes it
// (FinishCutShortWork), so a slot never keeps two posters and the switch never stays half
// thrown. Written and read only with the folder's ImportLock held.
struct PostersJournal {
  enum class Action { Import, Switch };
  Action action = Action::Import;

  // An import: the new poster is written under `temporary` (a name of its own in the
  // posters folder), renamed to `poster`, and only then are the files of `replaces` deleted.
  // `sha256` is the new poster's, so a start can tell whether the rename was done.
  QString slot;
  QString poster;
  QString temporary;
  QString sha256;
  QStringList replaces;

  // A switch: every file of `files` gets its switched-off (or switched-on) name, then the
  // state is stored for `downloadFolder`.
  bool switchingOff = false;
  QString downloadFolder;
  QStringList files;

  static inline const QString kFileName = QStringLiteral("velvane-import.journal");
};

// Writes the journal into the posters folder and flushes it to the disk before it returns.
Result<void> WriteJournal(const QString& postersFolder, const PostersJournal& journal);

// Removes it: the change it describes is complete, or was undone.
Result<void> RemoveJournal(const QString& postersFolder);

// The journal a killed program left: nothing when there is none. A journal that cannot be
// read was cut short while it was written, before anything it describes had begun, and
// reads as `damaged`.
struct JournalFound {
  std::optional<PostersJournal> journal;
  bool damaged = false;
};
JournalFound ReadJournal(const QString& postersFolder);

// The journal as it is written, and read back from those bytes. A journal read is sound: its
// names are bare file names of the posters folder, an import's are the scheme's names of its
// slot and its temporary name is the poster's own with ".velvane-XXXXXX.tmp"; anything else
// reads as damaged, and nothing is done about it.
QByteArray JournalText(const PostersJournal& journal);
JournalFound ParseJournal(const QByteArray& text);

// The hex SHA-256 of a poster's bytes, as the journal records it.
QString PosterDigest(const QByteArray& bytes);

// Called at each step of a change to the posters folder with the step's name ("journal",
// "written", "placed", "deleted", "renamed"); tests end the process there to see that the
// next start mends what it left.
using StepHook = std::function<void(const char* step)>;

}  // namespace velvane
