/*
 * Outside Windows, the player's games are searched for across Wine prefixes.
 */
#include "games/PlayersGames.h"
#include "games/PrefixSearch.h"

namespace velvane {

GameSearch SearchPlayersGames() { return SearchWineGames(DiscoveryInputs::FromProcess()); }

}  // namespace velvane
