/*
 * Gives only the chosen system from the full search, dropping the games.
 */
#include "games/PlayersGames.h"

namespace velvane {

std::unique_ptr<GameSystem> FindPlayersGameSystem() { return SearchPlayersGames().first; }

}  // namespace velvane
