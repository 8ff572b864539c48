#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velvane {

// Readers of the launchers' own files that say where their Wine prefixes are. None of them
// fails loudly: a damaged file gives nothing, and `error` (when given) says why in a few
// words. A leading "~" in a path stands for `home`.

// The library folders a Steam libraryfolders.vdf lists, in both of its forms ("path"
// entries, or the older numbered entries).
QStringList SteamLibraryPaths(const QByteArray& vdfText);

// The prefix a Lutris game configuration (games/*.yml) names under "game:" / "prefix:";
// empty when it names none.
QString LutrisGamePrefix(const QByteArray& ymlText, const QString& home, QString* error = nullptr);

// The "custom_bottles_path" of Bottles' data.yml, where the player keeps bottles in a folder
// of their own; empty when it names none.
QString BottlesCustomPath(const QByteArray& ymlText, const QString& home, QString* error = nullptr);

// The "winePrefix" of every game in a Heroic GamesConfig/<app>.json ({"<app>": {"winePrefix":
// ...}}).
QStringList HeroicGamePrefixes(const QByteArray& jsonText, const QString& home,
                               QString* error = nullptr);

}  // namespace velvane
