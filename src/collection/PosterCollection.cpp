#include "collection/PosterCollection.h"

#include <QCoreApplication>

#include "common/PosterNames.h"

namespace velvane {

QString managertext::ConfirmDelete(const QString& entry) {
  return kConfirmDelete + QStringLiteral("\r\n") + entry;
}

QList<PosterEntry> ScanPosterEntries(const QString& downloadFolder) {
  QList<PosterEntry> entries;
  for (const QString& fileName : ScanPosters(downloadFolder, PosterKind::Enabled)) {
    if (CanTakeApart(fileName)) {
      entries.append(
          {SlotListItem(SlotFromFileName(fileName), NameFromFileName(fileName)), fileName});
    }
  }
  return entries;
}

QStringList PosterListEntries(const QString& downloadFolder) {
  QStringList texts;
  for (const PosterEntry& entry : ScanPosterEntries(downloadFolder)) texts << entry.text;
  return texts;
}

platform::FileResult DeletePosterOfEntry(const QString& downloadFolder, const QString& entry,
                                         const QString& fileName) {
  // Only a file listed right now whose entry is exactly this one: an entry typed by hand or
  // a file renamed meanwhile must not lead to some other file being deleted.
  QStringList matches;
  for (const PosterEntry& listed : ScanPosterEntries(downloadFolder)) {
    if (listed.text == entry && (fileName.isEmpty() || listed.fileName == fileName)) {
      matches << listed.fileName;
    }
  }
  const QString folder = PostersFolder(downloadFolder);
  if (matches.isEmpty()) {
    return platform::FileResult::Fail(
        QCoreApplication::translate("PosterCollection", "There is no poster \"%1\" in %2 any more.")
            .arg(entry, platform::NativePath(folder)));
  }
  QString chosen = matches.first();
  if (matches.size() > 1) {
    // Only on a file system that tells letter case apart: "A.slot01.package" beside
    // "A.slot01.PACKAGE". The scheme's own name is the poster the tool wrote.
    const QString own = PosterFileName(NameFromListItem(entry), SlotFromListItem(entry));
    if (!matches.contains(own)) {
      return platform::FileResult::Fail(
          QCoreApplication::translate("PosterCollection",
                                      "Several files in %1 are listed as \"%2\" (%3); nothing "
                                      "was deleted. Delete the one you mean from the folder.")
              .arg(platform::NativePath(folder), entry, matches.join(QStringLiteral(", "))));
    }
    chosen = own;
  }
  return platform::RemoveFile(folder + chosen);
}

}  // namespace velvane
