#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "settings/GameSystem.h"

namespace velvane {

// Where to look for the Wine prefix the game runs in. The player's own come from the
// process (FromProcess); tests point every folder at a place of their own.
struct DiscoveryInputs {
  QString winePrefix;       // $WINEPREFIX; empty when it is not set
  QString home;             // the user's home folder
  QString documentsFolder;  // the user's standard documents folder
  QString dataHome;         // $XDG_DATA_HOME, normally ~/.local/share
  QString configHome;       // $XDG_CONFIG_HOME, normally ~/.config

  static DiscoveryInputs FromProcess();
};

// The game's system on a machine without a registry of its own:
// - the prefix $WINEPREFIX names, when it is set;
// - otherwise the first prefix in which the game's key is registered, looking at Wine's
//   default prefix ~/.wine, then at the prefixes Steam keeps for Proton
//   (steamapps/compatdata/*/pfx in every Steam library), then at those Lutris keeps (the
//   prefix in each game's configuration file);
// - otherwise ~/.wine when it is a prefix, as Wine would run the game there;
// - otherwise no prefix: the documents folder is the user's own and the game's name empty.
// The account lists every prefix looked at and what was found there.
std::unique_ptr<GameSystem> FindWineGameSystem(const DiscoveryInputs& inputs);

// The player's game system: the system's own registry where there is one (Windows),
// otherwise FindWineGameSystem for this process.
std::unique_ptr<GameSystem> FindPlayersGameSystem();

// The library folders a Steam libraryfolders.vdf lists, in both of its forms ("path"
// entries, or the older numbered entries).
QStringList SteamLibraryPaths(const QByteArray& vdfText);

// The prefix a Lutris game configuration names under "game:" / "prefix:", "~" expanded
// against `home`; empty when it names none.
QString LutrisGamePrefix(const QByteArray& ymlText, const QString& home);

}  // namespace velvane
