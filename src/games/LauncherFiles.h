#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/Result.h"

namespace velvane {

// Readers of the launchers' own files that say where their Wine prefixes are. A damaged file
// fails, saying why in a few words (the search passes it over and says so); a file that
// names nothing gives nothing. A leading "~" in a path stands for `home`.

// The library folders a Steam libraryfolders.vdf lists, in both of its forms ("path"
// entries, or the older numbered entries).
QStringList SteamLibraryPaths(const QByteArray& vdfText);

// The prefix a Lutris game configuration (games/*.yml) names under "game:" / "prefix:";
// empty when it names none.
Result<QString> LutrisGamePrefix(const QByteArray& ymlText, const QString& home);

// The "custom_bottles_path" of Bottles' data.yml, where the player keeps bottles in a folder
// of their own; empty when it names none.
Result<QString> BottlesCustomPath(const QByteArray& ymlText, const QString& home);

// The "winePrefix" of every game in a Heroic GamesConfig/<app>.json ({"<app>": {"winePrefix":
// ...}}).
Result<QStringList> HeroicGamePrefixes(const QByteArray& jsonText, const QString& home);

}  // namespace velvane
