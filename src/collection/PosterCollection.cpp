/*
 * Turns the names of the files in the posters folder into list entries, and deletes a file by its
 * entry. ScanPosterFiles reads both kinds of file through ScanPosters and ReadPosterFileName, and
 * ManagerEntries and SlotContentsText build on it. ScanPosterEntries and PosterListEntries see
 * enabled files only. Both delete functions scan the folder again at the moment of deleting. They
 * remove a file only when that fresh scan still lists it under the given entry, so no state is
 * kept between calls.
 */
#include "collection/PosterCollection.h"

#include <QCoreApplication>
#include <algorithm>

#include "collection/ManagerEntryText.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersFolderScan.h"
#include "platform/FileOps.h"

namespace velvane {

// The line break and the entry are added after translation, so the entry appears exactly as listed
// in every language.
QString managertext::ConfirmDelete(const QString& entry) {
  //: Followed on the next line by the list entry it is about ("Slot-03  Sunset").
  return QCoreApplication::translate("PosterCollection",
                                     "Are you sure you want to delete this poster?") +
         QStringLiteral("\r\n") + entry;
}

QString managertext::Deleted() {
  return QCoreApplication::translate("PosterCollection", "Poster Deleted");
}

QString managertext::NoDownloadFolder(const QString& downloadFolder) {
  // With no folder known there is no path to name, so the text without %1 is chosen.
  if (downloadFolder.isEmpty()) {
    return QCoreApplication::translate(
        "PosterCollection",
        "The game's Downloads folder was not found, so there are no posters to list. Start the "
        "game once so that it makes the folder, or choose the folder at your next import.");
  }
  //: %1 is the Downloads folder the game's settings name.
  return QCoreApplication::translate(
             "PosterCollection",
             "The game's Downloads folder %1 is not there, so there are no posters to list. Start "
             "the game once so that it makes the folder, or choose the folder at your next import.")
      .arg(platform::NativePath(downloadFolder));
}

QList<PosterEntry> ScanPosterEntries(const QString& downloadFolder) {
  QList<PosterEntry> entries;
  // Only enabled files are looked at; a name that ReadPosterFileName rejects is skipped, so it
  // never gets an entry.
  for (const QString& fileName : ScanPosters(downloadFolder, PosterKind::Enabled)) {
    if (const auto poster = ReadPosterFileName(fileName)) {
      entries.append(
          {SlotListItem(poster->slot, poster->name), fileName, poster->slot, poster->name});
    }
  }
  return entries;
}

namespace {

QString OffMark(const QString& posterName) {
  //: A switched-off poster (one the game does not load) in the slot list: %1 is its name.
  return QCoreApplication::translate("PosterCollection", "%1 (off)").arg(posterName);
}

QString NoPosterAnyMore(const QString& entry, const QString& folder) {
  return QCoreApplication::translate("PosterCollection",
                                     "There is no poster \"%1\" in %2 any more.")
      .arg(entry, platform::NativePath(folder));
}

}  // namespace

QList<PosterEntry> ManagerEntries(const QString& downloadFolder) {
  QList<PosterEntry> entries;
  for (const PosterFile& file : ScanPosterFiles(downloadFolder)) {
    // The off mark goes into the entry's text, so a switched-off file is matched by
    // DeleteManagerEntry only under its marked text.
    const QString shown = file.enabled ? file.name : OffMark(file.name);
    entries.append(
        {SlotListItem(file.slot, shown), file.fileName, file.slot, file.name, file.enabled});
  }
  // Slots compare as strings, which orders correctly because every slot is two digits ("09" <
  // "10"). Within slot "03", an enabled "Moon" comes before "Dune (off)". Entries with equal text,
  // such as files whose names differ only in letter case, fall back to file name order.
  std::stable_sort(entries.begin(), entries.end(), [](const PosterEntry& a, const PosterEntry& b) {
    if (a.slot != b.slot) return a.slot < b.slot;
    if (a.enabled != b.enabled) return a.enabled;
    if (const int byName = QString::compare(a.text, b.text, Qt::CaseInsensitive)) return byName < 0;
    return a.fileName < b.fileName;
  });
  return entries;
}

Result<void> DeleteManagerEntry(const QString& downloadFolder, const PosterEntry& entry) {
  const QString folder = PostersFolder(downloadFolder);
  for (const PosterEntry& listed : ManagerEntries(downloadFolder)) {
    // A fresh ManagerEntries scan is searched, so a file removed or renamed since the list was
    // shown finds no match and nothing is deleted.
    if (listed.fileName == entry.fileName && listed.text == entry.text) {
      return platform::RemoveFile(folder + listed.fileName);
    }
  }
  return Failure{NoPosterAnyMore(entry.text, folder)};
}

QStringList PosterListEntries(const QString& downloadFolder) {
  QStringList texts;
  for (const PosterEntry& entry : ScanPosterEntries(downloadFolder)) texts << entry.text;
  return texts;
}

QList<PosterFile> ScanPosterFiles(const QString& downloadFolder) {
  QList<PosterFile> files;
  // Enabled files are gathered before switched-off ones. Each file's flag comes from the scan that
  // found it, not from the parsed extension.
  for (const PosterKind kind : {PosterKind::Enabled, PosterKind::Disabled}) {
    const bool enabled = kind == PosterKind::Enabled;
    for (const QString& fileName : ScanPosters(downloadFolder, kind)) {
      if (const auto poster = ReadPosterFileName(fileName)) {
        files.append({fileName, poster->slot, poster->name, enabled});
      }
    }
  }
  return files;
}

QList<PosterFile> PosterFilesInSlot(const QList<PosterFile>& files, const QString& slot) {
  QList<PosterFile> inSlot;
  for (const PosterFile& file : files) {
    if (file.slot == slot) inSlot << file;
  }
  return inSlot;
}

QString SlotContentsText(const QString& slot, const QList<PosterFile>& files) {
  QStringList names;
  for (const PosterFile& file : PosterFilesInSlot(files, slot)) {
    names << (file.enabled ? file.name : OffMark(file.name));
  }
  // An empty slot gets no trailing spaces, so its text is just the slot.
  if (names.isEmpty()) return slot;
  return slot + QStringLiteral("  ") + names.join(QStringLiteral(", "));
}

Result<void> DeletePosterOfEntry(const QString& downloadFolder, const QString& entry,
                                 const QString& fileName) {
  // Only a file listed right now whose entry is exactly this one: an entry typed by hand or
  // a file renamed meanwhile must not lead to some other file being deleted.
  QStringList matches;
  for (const PosterEntry& listed : ScanPosterEntries(downloadFolder)) {
    // An empty fileName accepts every listed file with this text, which is how several matches can
    // arise below.
    if (listed.text == entry && (fileName.isEmpty() || listed.fileName == fileName)) {
      matches << listed.fileName;
    }
  }
  const QString folder = PostersFolder(downloadFolder);
  if (matches.isEmpty()) {
    return Failure{NoPosterAnyMore(entry, folder)};
  }
  // With a single match, that file is deleted whatever its letter case.
  QString chosen = matches.first();
  if (matches.size() > 1) {
    // Only on a file system that tells letter case apart: "A.slot01.package" beside
    // "A.slot01.PACKAGE". The scheme's own name is the poster the tool wrote.
    const QString own = PosterFileName(NameFromListItem(entry), SlotFromListItem(entry));
    if (!matches.contains(own)) {
      return Failure{
          QCoreApplication::translate("PosterCollection",
                                      "Several files in %1 are listed as \"%2\" (%3); nothing "
                                      "was deleted. Delete the one you mean from the folder.")
              .arg(platform::NativePath(folder), entry, matches.join(QStringLiteral(", ")))};
    }
    chosen = own;
  }
  return platform::RemoveFile(folder + chosen);
}

}  // namespace velvane
