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
  // The entry's text gives back the file name exactly; anything else (an entry typed by
  // hand, a file renamed meanwhile) must not lead to some other file being deleted.
  const QStringList listed = ScanPosters(downloadFolder, PosterKind::Enabled);
  if (entry.size() < kListItemHeadLength || !listed.contains(fileName, Qt::CaseSensitive)) {
    return platform::FileResult::Fail(
        QCoreApplication::translate("PosterCollection", "There is no poster \"%1\" in %2 any more.")
            .arg(entry, platform::NativePath(PostersFolder(downloadFolder))));
  }
  return platform::RemoveFile(PostersFolder(downloadFolder) + fileName);
}

}  // namespace velvane
