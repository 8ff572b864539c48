#pragma once

#include <QString>

#include "games/PlayersGames.h"

namespace velvane {

// Where to look for the Wine prefixes the game runs in. The player's own come from the
// process (FromProcess); tests point every folder at a place of their own.
struct DiscoveryInputs {
  QString winePrefix;       // $WINEPREFIX; empty when it is not set
  QString home;             // the user's home folder
  QString documentsFolder;  // the user's standard documents folder
  QString dataHome;         // $XDG_DATA_HOME, normally ~/.local/share
  QString configHome;       // $XDG_CONFIG_HOME, normally ~/.config

  static DiscoveryInputs FromProcess();
};

// Every copy of the game in the Wine prefixes of this machine, read from the launchers' files
// and folders without running any of them, in this order:
// - $WINEPREFIX when it is set, then Wine's default prefix ~/.wine;
// - Steam (native, ~/.steam/steam and Flatpak): steamapps/compatdata/<id>/pfx in every
//   library libraryfolders.vdf lists, the Legacy Collection's 3314070 first;
// - Lutris (native and Flatpak): the prefix in each games/*.yml, and prefixes in ~/Games;
// - Bottles (native, Flatpak, and its custom_bottles_path): every bottle;
// - Heroic (native and Flatpak): the winePrefix in each GamesConfig/*.json (a Proton prefix
//   keeps Wine's in pfx/), and prefixes in ~/Games/Heroic/Prefixes;
// - PlayOnLinux: ~/.PlayOnLinux/wineprefix/*.
// A damaged file, a loop of links or a folder that cannot be read is passed over with a line
// in the account. `first` is the system of the first game found; without any, the prefix
// the game would run in ($WINEPREFIX, else ~/.wine), else none (the user's own documents).
GameSearch SearchWineGames(const DiscoveryInputs& inputs);

// SearchWineGames(inputs).first.
std::unique_ptr<GameSystem> FindWineGameSystem(const DiscoveryInputs& inputs);

}  // namespace velvane
