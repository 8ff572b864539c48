#pragma once

#include <QString>
#include <QStringList>

#include "base/Result.h"

namespace velvane {

// The texts the manager shows.
namespace managertext {
QString Deleted();
// The delete question: the sentence above, then the entry it is about, so a selection the
// player did not mean (an arrow key moves it too) shows before anything is deleted.
QString ConfirmDelete(const QString& entry);
// Why the list is empty when there is no Downloads folder (`downloadFolder`, maybe empty).
QString NoDownloadFolder(const QString& downloadFolder);
}  // namespace managertext

// One entry of a list of posters and the file it was made from.
struct PosterEntry {
  QString text;      // "Slot-" + slot + two spaces + poster name (marked when switched off)
  QString fileName;  // the bare file name in the posters folder
  QString slot;
  QString name;  // the poster's name as its file name gives it
  bool enabled = true;
};

// The entries that posterctl deletes by: one per enabled poster file, in the order of the
// folder scan. Files not named by the scheme (ReadPosterFileName) are left out: they are no
// posters of ours.
QList<PosterEntry> ScanPosterEntries(const QString& downloadFolder);
QStringList PosterListEntries(const QString& downloadFolder);  // the entries' texts

// The manager's list: one entry per poster file named by the scheme, switched-off ones too,
// their names marked as the slot box marks them ("Slot-04  Moon (off)"). By slot; within a
// slot the enabled ones first, then by name and file name, so the order does not depend on
// the file system.
QList<PosterEntry> ManagerEntries(const QString& downloadFolder);

// Deletes the file of a manager entry, of either kind, but only while ManagerEntries lists
// that file under that same text: a file renamed or replaced since the list was shown is not
// deleted. An entry no longer listed fails with a message and deletes nothing.
Result<void> DeleteManagerEntry(const QString& downloadFolder, const PosterEntry& entry);

// One poster file of either kind, its name taken apart.
struct PosterFile {
  QString fileName;  // the bare file name in the posters folder
  QString slot;
  QString name;
  bool enabled = true;  // false: switched off (".disabled"), so the game ignores it
};

// Every poster file of the posters folder named by the scheme (ReadPosterFileName): the
// enabled ones, then the switched-off ones, each kind in the order of the folder scan.
QList<PosterFile> ScanPosterFiles(const QString& downloadFolder);

// The poster files whose name gives `slot`.
QList<PosterFile> PosterFilesInSlot(const QList<PosterFile>& files, const QString& slot);

// What the slot box's list shows for a slot: the slot, then the names of its posters, each
// switched-off one marked: "03  Dune", "04" (empty), "05  Moon (off)", "06  A, B (off)".
QString SlotContentsText(const QString& slot, const QList<PosterFile>& files);

// Deletes the file a list entry was made from: a file that the folder scan lists right now
// and whose entry is exactly `entry`. It is found by its entry, not rebuilt from it (the
// letter case of ".slot" and ".package" may differ from the scheme's own).
// `fileName`, when given, is the file the entry was made from, which tells apart two files
// with the same entry; without it an entry that several files give is refused unless one of
// them bears the scheme's own name. An entry that names no such file fails with a message and
// deletes nothing.
Result<void> DeletePosterOfEntry(const QString& downloadFolder, const QString& entry,
                                 const QString& fileName = QString());

}  // namespace velvane
