#include "collection/PosterCollection.h"

#include <QCoreApplication>

#include "collection/PosterNames.h"

namespace velvane {

QStringList PosterListEntries(const QString& downloadFolder) {
  QStringList entries;
  for (const QString& fileName : ScanPosters(downloadFolder, PosterKind::Enabled)) {
    if (CanTakeApart(fileName)) {
      entries << SlotListItem(SlotFromFileName(fileName), NameFromFileName(fileName));
    }
  }
  return entries;
}

platform::FileResult DeletePosterOfEntry(const QString& downloadFolder, const QString& entry) {
  const QString fileName = PosterFileName(NameFromListItem(entry), SlotFromListItem(entry));
  // The entry must name a listed file: anything else (an entry typed by hand, a file renamed
  // meanwhile) must not lead to some other file being deleted. The listing ignores the
  // letter case of ".package", as Windows and the game do, so "A.slot01.PACKAGE" is the
  // entry "Slot-01  A" too; the file deleted is the one listed, spelled as it is on disk.
  const QStringList listed = ScanPosters(downloadFolder, PosterKind::Enabled);
  QString onDisk;
  if (entry.size() >= kListItemHeadLength) {
    if (listed.contains(fileName, Qt::CaseSensitive)) {
      onDisk = fileName;
    } else {
      for (const QString& name : listed) {
        if (CanTakeApart(name) &&
            SlotListItem(SlotFromFileName(name), NameFromFileName(name)) == entry) {
          onDisk = name;
          break;
        }
      }
    }
  }
  if (onDisk.isEmpty()) {
    return platform::FileResult::Fail(
        QCoreApplication::translate("PosterCollection", "There is no poster \"%1\" in %2 any more.")
            .arg(entry, platform::NativePath(PostersFolder(downloadFolder))));
  }
  return platform::RemoveFile(PostersFolder(downloadFolder) + onDisk);
}

}  // namespace velvane
