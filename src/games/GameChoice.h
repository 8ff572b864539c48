#pragma once

#include <QString>
#include <vector>

#include "base/Result.h"
#include "games/FoundGames.h"

namespace velvane {

class Prompter;
class SettingsStore;

// How a front end asks which copy of the game the posters are for.
class GameQuestion {
 public:
  virtual ~GameQuestion() = default;
  // Shows the games (DescribeGame, one a line) and gives the index of the one picked, or -1
  // when the player puts the choice off.
  virtual int AskWhichGame(const std::vector<FoundGame>& games) = 0;
};

namespace gametext {
QString WhichGame();
// Said of a game that has run but whose Downloads folder is not there yet, where the player
// picks it.
QString WillBeMade();
}  // namespace gametext

// Makes `game` the one the posters are for: its Downloads folder becomes the chosen folder,
// which it gives, now remembered. A game that has never been started (HasRun) is refused,
// saying what to do. A Downloads folder that is not there yet is made only when `create` is
// set; otherwise the failure says so.
Result<QString> ChooseGame(const FoundGame& game, bool create, SettingsStore& settings);

// Asks when more than one game is found, at least one of them has run, and the player has
// chosen no folder yet; a game picked is remembered (ChooseGame, its Downloads folder made:
// the list says so). A pick that fails is told through `prompter` and the choice is offered
// again. Gives the Downloads folder of the game picked, or an empty text when nothing was
// asked or the player put the choice off (nothing is remembered then).
QString OfferGameChoice(const std::vector<FoundGame>& games, GameQuestion& question,
                        SettingsStore& settings, Prompter& prompter);

// Asks which game, whatever was chosen before, as the player asks to change it: a game
// picked is remembered as OfferGameChoice remembers it, and a pick that fails is told and
// the choice offered again. Gives what OfferGameChoice gives; nothing changes when the player
// puts the choice off.
QString AskGameChoice(const std::vector<FoundGame>& games, GameQuestion& question,
                      SettingsStore& settings, Prompter& prompter);

// What the window tells the player once start-up has run, or empty text: that start-up made
// the game's Downloads folder, and, the first time the Legacy Collection is in use, that its
// custom content starts switched off (remembered, so it is said once).
QString StartUpNote(const std::vector<FoundGame>& games, const QString& folderInUse,
                    bool folderMade, SettingsStore& settings);

}  // namespace velvane
