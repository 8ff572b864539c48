#pragma once

#include <QString>
#include <QStringList>

namespace velvane::platform {

// A folder path followed down from a known folder on a file system that tells letter case
// apart, the way Windows programs running under Wine see it.
struct MatchedPath {
  QString path;         // existing folders spelled as on disk, the missing rest as given
  bool exists = false;  // every component was found
  QStringList notes;    // choices worth telling the player about, one sentence each
};

// Follows `components` down from `base`. Each component is the folder of that name, letter
// case ignored (Unicode case folding, no normalisation), so "EA GAMES" finds an existing
// "EA Games" and nothing creates a second tree beside it. When several folders match, the
// choice goes to a spelling in `preferredNames`, then to the folder that holds more of the
// remaining path, then to the exact spelling, then to the first in code-point order; the
// choice is noted. From the first component that does not exist on, the rest is kept as
// given.
MatchedPath MatchFolders(const QString& base, const QStringList& components,
                         const QStringList& preferredNames = {});

// Creates the last folder of `path` when it is missing, one level only: nothing is created
// when the folder above it is missing. True when `path` is a folder afterwards.
bool CreateFolderLevel(const QString& path);

}  // namespace velvane::platform
