/*
 * Outside Windows the player's games are looked for in Wine prefixes, using inputs taken from this
 * process's environment.
 */
#include "settings/PlayersGames.h"
#include "settings/PrefixSearch.h"

namespace velvane {

GameSearch SearchPlayersGames() { return SearchWineGames(DiscoveryInputs::FromProcess()); }

}  // namespace velvane
