#include <QCoreApplication>

#include "games/PlayersGames.h"

namespace velvane {

// Windows holds the game's keys in its own registry; Wine prefixes are no concern here.
GameSearch SearchPlayersGames() {
  GameSearch search;
  search.first =
      NativeGameSystem(platform::OpenNativeRegistry(),
                       {QCoreApplication::translate("PrefixSearch", "The Windows registry.")});
  search.games = FindGamesIn(*search.first, QCoreApplication::translate("PlayersGames", "Windows"));
  search.account = search.first->Account();
  return search;
}

}  // namespace velvane
