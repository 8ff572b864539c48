#include "games/PlayersGames.h"

#include <QDir>
#include <algorithm>

namespace velvane {

std::vector<FoundGame> GamesInUseOrder(const std::vector<FoundGame>& games,
                                       const QString& folderInUse) {
  std::vector<FoundGame> ordered = games;
  const QString inUse = QDir::cleanPath(folderInUse);
  std::stable_partition(ordered.begin(), ordered.end(), [&](const FoundGame& game) {
    return !inUse.isEmpty() && QDir::cleanPath(game.folder.downloadFolder) == inUse;
  });
  return ordered;
}

std::unique_ptr<GameSystem> FindPlayersGameSystem() { return SearchPlayersGames().first; }

}  // namespace velvane
