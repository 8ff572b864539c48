#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "games/FoundGames.h"
#include "games/GameSystem.h"

namespace velvane {

class SettingsStore;

// Every copy of the game on the machine.
struct GameSearch {
  std::vector<FoundGame> games;  // in the order they were found
  QStringList account;           // every place looked at and what was there
  // The system of the first game found; without any, the one the game would run in. Its
  // account says how it was found.
  std::unique_ptr<GameSystem> first;
};

// The player's games: on Windows those its own registry and documents folder hold; elsewhere
// those of every Wine prefix (SearchWineGames).
GameSearch SearchPlayersGames();

// SearchPlayersGames().first.
std::unique_ptr<GameSystem> FindPlayersGameSystem();

}  // namespace velvane
