#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "base/Result.h"

namespace velvane {

// Taking a replaced poster's old picture out of the game's catalogue-picture cache
// (CatalogueCache.h), so the game draws the new one. Only the cache of the copy of the game
// whose Downloads folder is given is ever looked at: the game's folder holds Downloads and
// Thumbnails side by side.

// How the game's being there is found out; tests give their own.
struct GameWatch {
  // The running game's program, or an empty text (platform::RunningGameProgram).
  std::function<QString()> runningProgram;
  // Whether another program holds the file open (platform::HeldOpenElsewhere).
  std::function<bool(const QString& path)> heldOpen;
  static GameWatch System();
};

// A poster as the game loaded it: its bytes, and the file names it was loaded under (a
// replaced poster's old name and its new one).
struct PosterForCatalogue {
  QByteArray bytes;
  QStringList fileNames;
};

enum class RefreshOutcome {
  Removed,    // the pictures were taken out (or the file moved aside)
  NotCached,  // the cache holds no picture under the poster's keys
  NoCache,    // no cache file beside this Downloads folder: nothing to refresh
};

struct CatalogueRefresh {
  RefreshOutcome outcome = RefreshOutcome::NoCache;
  int removed = 0;
  QString cachePath;   // the cache file, when there is one
  QString backupPath;  // the copy kept of it, when it was changed
  // What the player is told of what was done, or of why there was nothing to do.
  QString message;
};

// The cache file of the game whose Downloads folder is `downloadFolder`
// (<game folder>/Thumbnails/ObjectThumbnails.package, letter case ignored), or an empty
// text when there is none.
QString CatalogueCacheOf(const QString& downloadFolder);
// The one copy kept beside it, replaced at each change.
QString CatalogueCacheBackupOf(const QString& cachePath);

// Takes every cached catalogue picture of `posters` out of the cache: a copy of the file is
// kept first (CatalogueCacheBackupOf), the new file is written under a temporary name and
// renamed into place, every other resource kept byte for byte. Fails, with nothing changed,
// while the game runs or holds the file, when the cache or a poster's key cannot be read, or
// the file cannot be read, copied or written; the message says how to refresh the picture in
// the game instead.
Result<CatalogueRefresh> RemoveCataloguePictures(const QString& downloadFolder,
                                                 const QVector<PosterForCatalogue>& posters,
                                                 const GameWatch& watch);

// Moves the whole cache aside (to the backup's name); the game makes it anew. Fails as
// RemoveCataloguePictures does.
Result<CatalogueRefresh> MoveCatalogueCacheAside(const QString& downloadFolder,
                                                 const GameWatch& watch);

namespace cataloguetext {
// How a player refreshes a catalogue picture in the game.
QString RefreshInGame();
// What an import that replaced a poster adds to its success message: what was done, or why
// nothing was; empty when nothing needs saying.
QString AfterReplace(const Result<CatalogueRefresh>& refresh);
}  // namespace cataloguetext

}  // namespace velvane
