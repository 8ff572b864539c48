#include "collection/CatalogueRefresh.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "package/CatalogueCache.h"
#include "platform/FileOps.h"
#include "platform/FolderMatch.h"
#include "platform/GameProcess.h"

namespace velvane {
namespace {

/*
  TRANSLATOR CatalogueRefresh

  The game keeps the small picture Buy mode shows for each object (its catalogue picture) in a
  file of its own. After a poster is replaced, its old picture is taken out of that file so the
  game draws the new one. "Ctrl+right-click" is the game's own way to redraw one picture: keep
  the key names as the player's keyboard shows them.
*/

const QString kThumbnailsFolder = QStringLiteral("Thumbnails");
const QString kCacheFile = QStringLiteral("ObjectThumbnails.package");

CatalogueRefresh Outcome(RefreshOutcome outcome, const QString& cachePath, const QString& message) {
  CatalogueRefresh refresh;
  refresh.outcome = outcome;
  refresh.cachePath = cachePath;
  refresh.message = message;
  return refresh;
}

// The game's program when it runs, or the cache file held open: nothing may change then.
std::optional<CatalogueRefresh> WhileGameRuns(const QString& cachePath, const GameWatch& watch) {
  const QString program = watch.runningProgram ? watch.runningProgram() : QString();
  if (!program.isEmpty()) {
    //: %1 is the game's program (Sims2EP9.exe), %2 how to redraw the picture in the game.
    return Outcome(RefreshOutcome::GameRunning, cachePath,
                   QCoreApplication::translate("CatalogueRefresh",
                                               "The game is running (%1), so its catalogue "
                                               "pictures were left as they are. %2")
                       .arg(program, cataloguetext::RefreshInGame()));
  }
  if (!cachePath.isEmpty() && watch.heldOpen && watch.heldOpen(cachePath)) {
    //: %1 is the game's file of catalogue pictures, %2 how to redraw the picture in the game.
    return Outcome(RefreshOutcome::GameRunning, cachePath,
                   QCoreApplication::translate("CatalogueRefresh",
                                               "%1 is held open by another program (the game, "
                                               "most likely), so it was left as it is. %2")
                       .arg(platform::NativePath(cachePath), cataloguetext::RefreshInGame()));
  }
  return std::nullopt;
}

// What a refresh says when the game keeps no catalogue pictures beside the Downloads folder.
CatalogueRefresh NoCache(const QString& downloadFolder) {
  return Outcome(RefreshOutcome::NoCache, {},
                 QCoreApplication::translate("CatalogueRefresh",
                                             "The game keeps no catalogue pictures beside %1 "
                                             "yet: there is nothing to refresh.")
                     .arg(platform::NativePath(downloadFolder)));
}

}  // namespace

GameWatch GameWatch::System() {
  return {platform::RunningGameProgram, platform::HeldOpenElsewhere};
}

QString cataloguetext::RefreshInGame() {
  return QCoreApplication::translate(
      "CatalogueRefresh",
      "If Buy mode shows the poster's old picture, Ctrl+right-click that picture in the "
      "catalogue: the game draws it again.");
}

QString cataloguetext::AfterReplace(const CatalogueRefresh& refresh) {
  if (refresh.outcome == RefreshOutcome::NoCache) return {};
  return refresh.message;
}

QString CatalogueCacheOf(const QString& downloadFolder) {
  if (downloadFolder.isEmpty()) return {};
  const QString gameFolder =
      QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(downloadFolder))).absolutePath();
  const platform::MatchedPath thumbnails = platform::MatchFolders(gameFolder, {kThumbnailsFolder});
  if (!thumbnails.exists) return {};
  const QDir dir(thumbnails.path);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (name.compare(kCacheFile, Qt::CaseInsensitive) == 0) return dir.filePath(name);
  }
  return {};
}

QString CatalogueCacheBackupOf(const QString& cachePath) {
  return cachePath + QStringLiteral(".bak");
}

CatalogueRefresh RemoveCataloguePictures(const QString& downloadFolder,
                                         const QVector<PosterForCatalogue>& posters,
                                         const GameWatch& watch) {
  const QString cache = CatalogueCacheOf(downloadFolder);
  if (cache.isEmpty()) return NoCache(downloadFolder);
  if (auto running = WhileGameRuns(cache, watch)) return *running;

  QSet<quint32> instances;
  for (const PosterForCatalogue& poster : posters) {
    const CatalogueKeys keys = CatalogueThumbnailKeys(poster.bytes, poster.fileNames);
    if (!keys.why.isEmpty()) {
      //: %1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.
      return Outcome(RefreshOutcome::UnknownKey, cache,
                     QCoreApplication::translate("CatalogueRefresh",
                                                 "The catalogue picture of %1 cannot be found in "
                                                 "the game's cache (%2), so the cache was left "
                                                 "as it is. %3")
                         .arg(poster.fileNames.value(0), keys.why, cataloguetext::RefreshInGame()));
    }
    instances += keys.instances;
  }

  const Result<QByteArray> read = platform::ReadWholeFile(cache);
  if (!read) {
    return Outcome(RefreshOutcome::Failed, cache,
                   read.error() + QLatin1Char(' ') + cataloguetext::RefreshInGame());
  }
  const CacheEdit edit = RemoveCatalogueThumbnails(*read, instances);
  if (!edit.error.isEmpty()) {
    //: %1 is the game's file of catalogue pictures, %2 what is wrong with it, %3 how to redraw
    //: the picture in the game.
    return Outcome(
        RefreshOutcome::Damaged, cache,
        QCoreApplication::translate("CatalogueRefresh",
                                    "The game's catalogue pictures %1 cannot be read "
                                    "(%2), so the file was left as it is. %3")
            .arg(platform::NativePath(cache), edit.error, cataloguetext::RefreshInGame()));
  }
  if (edit.removed == 0) {
    return Outcome(RefreshOutcome::NotCached, cache,
                   QCoreApplication::translate("CatalogueRefresh",
                                               "The game's catalogue holds no picture of this "
                                               "poster that could be found. %1")
                       .arg(cataloguetext::RefreshInGame()));
  }
  const QString backup = CatalogueCacheBackupOf(cache);
  if (const Result<void> copied = platform::CopyFileReplacing(cache, backup); !copied) {
    return Outcome(RefreshOutcome::Failed, cache,
                   copied.error() + QLatin1Char(' ') + cataloguetext::RefreshInGame());
  }
  if (const Result<void> written = platform::WriteFileAtomically(cache, edit.bytes); !written) {
    return Outcome(RefreshOutcome::Failed, cache,
                   written.error() + QLatin1Char(' ') + cataloguetext::RefreshInGame());
  }
  //: %n is how many pictures were taken out, %1 the game's file of catalogue pictures, %2 the
  //: copy kept of it.
  CatalogueRefresh refresh = Outcome(
      RefreshOutcome::Removed, cache,
      QCoreApplication::translate("CatalogueRefresh",
                                  "The game's catalogue kept %n old picture(s) of this poster: "
                                  "taken out of %1, so the game draws the new one when it next "
                                  "starts (the file as it was is kept as %2).",
                                  nullptr, edit.removed)
          .arg(platform::NativePath(cache), platform::NativePath(backup)));
  refresh.removed = edit.removed;
  refresh.backupPath = backup;
  return refresh;
}

CatalogueRefresh MoveCatalogueCacheAside(const QString& downloadFolder, const GameWatch& watch) {
  const QString cache = CatalogueCacheOf(downloadFolder);
  if (cache.isEmpty()) return NoCache(downloadFolder);
  if (auto running = WhileGameRuns(cache, watch)) return *running;
  const QString backup = CatalogueCacheBackupOf(cache);
  if (const Result<void> moved = platform::MoveIntoPlace(cache, backup); !moved) {
    return Outcome(RefreshOutcome::Failed, cache,
                   moved.error() + QLatin1Char(' ') + cataloguetext::RefreshInGame());
  }
  //: %1 is the game's file of catalogue pictures, %2 the name it was moved to.
  CatalogueRefresh refresh =
      Outcome(RefreshOutcome::Removed, cache,
              QCoreApplication::translate("CatalogueRefresh",
                                          "The game's catalogue pictures %1 were moved aside to "
                                          "%2: the game draws every catalogue picture anew when "
                                          "it next starts, which takes a while once.")
                  .arg(platform::NativePath(cache), platform::NativePath(backup)));
  refresh.backupPath = backup;
  return refresh;
}

}  // namespace velvane
