#include "collection/SharePoster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "collection/PosterFileNames.h"
#include "package/PackageIndex.h"
#include "package/SharedCopy.h"
#include "platform/FileOps.h"

namespace velvane {

/*
  TRANSLATOR SharePoster

  A shared copy: a copy of one of the player's posters with an identity of its own (its own GUID
  and model names), to give to other players, who put it in their Downloads folder beside their
  own posters.
*/

quint64 ShareRandom() { return QRandomGenerator::system()->generate64(); }

QString sharetext::SaveTitle() {
  return QCoreApplication::translate("SharePoster", "Save a shared copy of the poster");
}

QString sharetext::SaveFilter() {
  //: A file type in the save dialog; keep "*.package".
  return QCoreApplication::translate("SharePoster", "Game packages") + QStringLiteral("|*.package");
}

ShareResult WriteSharedPoster(const QString& downloadFolder, const QString& posterPath,
                              const QString& targetPath, quint64 random) {
  const QString target = QFileInfo(targetPath).absoluteFilePath();
  if (!target.endsWith(QStringLiteral(".package"), Qt::CaseInsensitive)) {
    return {false, QCoreApplication::translate("SharePoster",
                                               "A shared copy is a game package: its file name "
                                               "ends in .package, unlike %1.")
                       .arg(platform::NativePath(target))};
  }
  const QString posters = QDir::cleanPath(PostersFolder(downloadFolder));
  if (!downloadFolder.isEmpty() &&
      QDir::cleanPath(QFileInfo(target).absolutePath()).compare(posters, Qt::CaseInsensitive) ==
          0) {
    return {false, QCoreApplication::translate(
                       "SharePoster",
                       "A shared copy cannot go into the posters folder %1, whose posters "
                       "belong to slots: save it elsewhere, give it away, and the other player "
                       "puts it in their Downloads folder.")
                       .arg(platform::NativePath(posters))};
  }
  const Result<QByteArray> read = platform::ReadWholeFile(posterPath);
  if (!read) return {false, read.error()};
  const SharedCopy copy = MakeSharedCopy(*read, random);
  if (!copy.error.isEmpty()) {
    return {false, QCoreApplication::translate("SharePoster", "%1 cannot be shared: %2")
                       .arg(QFileInfo(posterPath).fileName(), copy.error)};
  }
  if (const Result<void> written = platform::WriteFileAtomically(target, copy.bytes); !written) {
    return {false, written.error()};
  }
  //: %1 is the file written, %2 its GUID (0x...). The other player puts the file in the game's
  //: Downloads folder.
  return {true, QCoreApplication::translate(
                    "SharePoster",
                    "The shared copy %1 is written, with a GUID (%2) and model names of its own: "
                    "it can go into any player's Downloads folder beside their own posters.")
                    .arg(platform::NativePath(target), Hex8(copy.guid))};
}

}  // namespace velvane
