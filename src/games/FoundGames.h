#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "games/DownloadFolder.h"

namespace velvane {

class GameSystem;

namespace gamekey {
// HKEY_CURRENT_USER: the Legacy Collection's own key (it really says "Ultimate Collection
// 25"). Its store writes it, with a DisplayName in the player's language ("The Sims 2
// Legacy", "Los Sims 2 Legado", ...), the first time the game starts.
inline const QString kLegacyGame =
    QStringLiteral("Software\\Electronic Arts\\The Sims 2 Ultimate Collection 25");
inline const QString kLegacyDisplayName = QStringLiteral("DisplayName");
}  // namespace gamekey

// How a game was recognised.
enum class GameKind {
  Registered,  // HKEY_LOCAL_MACHINE "EA GAMES\The Sims 2": the disc editions, the Ultimate
               // Collection
  Legacy,      // HKEY_CURRENT_USER, the Legacy Collection
  FolderOnly,  // no key names it, but its folder under "EA Games" holds Downloads or
               // Neighborhoods: a game that has run
};

// One copy of the game on this machine.
struct FoundGame {
  GameKind kind = GameKind::Registered;
  QString edition;  // as its DisplayName says (or its folder's name when no key names it)
  QString runsIn;   // "Windows", or the launcher and the prefix
  // Its Downloads folder; `account` holds the lines that tell how it was found, without
  // the lines of the system around it.
  DownloadFolderFound folder;
};

// Every copy of the game that one Windows (the system itself, or one Wine prefix) holds, in
// this order: the Legacy Collection, the key of the older editions, then folders under
// "<documents>\EA Games" that hold Downloads or Neighborhoods and that no key named; the
// copies that have run (HasRun) before those that have not. Reads only; creates nothing.
std::vector<FoundGame> FindGamesIn(const GameSystem& game, const QString& runsIn);

// Whether the game has started at least once: its own folder (the one that holds its
// Downloads folder) is there. An installer registers the game before that; until the game
// makes its folder, nothing of ours can be put where it will look.
bool HasRun(const FoundGame& game);

// The copies that have run first, each group in the order given.
void PutCopiesThatHaveRunFirst(std::vector<FoundGame>& games);

// For the player: the edition and where it runs, then its Downloads folder and whether it is
// there, or that the game has never been started there and what to do (two lines), or the
// two on one line.
QStringList DescribeGameLines(const FoundGame& game);
QString DescribeGame(const FoundGame& game);

// The Legacy Collection ships with custom content switched off.
QString CustomContentNote();

}  // namespace velvane
