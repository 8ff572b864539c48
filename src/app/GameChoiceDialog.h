#pragma once

#include "games/GameChoice.h"

namespace velvane {

// The question start-up asks when more than one copy of the game is found: a short list
// ("GameList") with each game's edition, where it runs and its Downloads folder.
class GameChoiceDialog : public GameQuestion {
 public:
  int AskWhichGame(const std::vector<FoundGame>& games) override;
};

}  // namespace velvane
