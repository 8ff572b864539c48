/*
 * Works out where the game keeps its Downloads folder from two registry values: the current user's
 * documents folder and the name of the game's folder. ComposeDownloadFolder joins them into the
 * Windows path the game would use, asks GameSystem::RealFolder which folder of this machine that
 * names, and writes each step into an account for the player. FindDownloadFolder takes the first
 * game that FindGamesIn reports, or returns no folder at all; ShownGamePath puts a composed path
 * into one system's form for display.
 */
#include "games/DownloadFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "games/FoundGames.h"
#include "games/GameSystem.h"

namespace velvane {
namespace {

// Registry strings may carry a NUL and trailing bytes; indexOf gives -1 without a NUL, and
// left(-1) keeps the whole text, so "Sims" stays "Sims".
QString UpToFirstNul(const QString& text) { return text.left(text.indexOf(QChar(0))); }

QString DescribeValue(const QString& raw) {
  // An empty raw value means the value could not be read; a value that is only a NUL shows as "".
  if (raw.isEmpty()) return QCoreApplication::translate("DownloadFolder", "not found");
  return QLatin1Char('"') + UpToFirstNul(raw) + QLatin1Char('"');
}

}  // namespace

QString ShownGamePath(const QString& composedPath) {
  QString path = composedPath;
  // "C:\...", "\EA GAMES\..." (on the current drive) or "\\server\share\...": the game's own.
  const bool windows =
      (path.size() >= 2 && path[1] == QLatin1Char(':')) || path.startsWith(QLatin1Char('\\'));
  // A path of this machine, e.g. "/home/u/Documents\EA GAMES\X\Downloads", gets forward slashes,
  // cleanPath collapses doubles, then this system's separators.
  if (!windows) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(QDir::cleanPath(path));
  }
  const bool unc = path.startsWith(QLatin1String("\\\\"));
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  static const QRegularExpression runs(QStringLiteral("\\\\{2,}"));
  // Every run of backslashes becomes one, which would also shrink a UNC prefix; it is put back
  // below.
  path.replace(runs, QStringLiteral("\\"));
  // "\\srv\share\\EA GAMES" becomes "\srv\share\EA GAMES" above and "\\srv\share\EA GAMES" here.
  return unc ? QLatin1Char('\\') + path : path;
}

DownloadFolderFound ComposeDownloadFolder(const GameSystem& game, const QString& gamesFolder,
                                          const QString& rawName, const QString& nameSource) {
  using platform::RegistryRoot;
  DownloadFolderFound found;
  const QString personal = game.ReadRegistryString(RegistryRoot::CurrentUser,
                                                   gamekey::kShellFolders, gamekey::kPersonal);
  found.documentsFolder = UpToFirstNul(personal);
  found.gameName = UpToFirstNul(rawName);
  // A missing part leaves an empty component rather than being skipped, so the path stays as the
  // game itself would compose it.
  found.composedPath = found.documentsFolder + QLatin1Char('\\') + gamesFolder + QLatin1Char('\\') +
                       found.gameName + QStringLiteral("\\Downloads");

  const platform::MatchedPath real =
      game.RealFolder(found.composedPath, {gamekey::kGamesFolderSpelling});
  found.downloadFolder = real.path;
  found.exists = real.exists;

  // Account order: the documents value, the name value, the composed path, RealFolder's notes,
  // then the outcome on this machine.
  found.account << QCoreApplication::translate("DownloadFolder",
                                               "Documents folder (HKEY_CURRENT_USER\\%1, %2): %3")
                       .arg(gamekey::kShellFolders, gamekey::kPersonal, DescribeValue(personal))
                << nameSource + QStringLiteral(": ") + DescribeValue(rawName)
                << QCoreApplication::translate("DownloadFolder",
                                               "Download folder as the game names it: %1")
                       .arg(ShownGamePath(found.composedPath));
  found.account << real.notes;
  // An empty path means RealFolder found no place on this machine for the composed path.
  if (found.downloadFolder.isEmpty()) {
    found.account << QCoreApplication::translate("DownloadFolder",
                                                 "That folder has no place on this machine.");
  } else {
    found.account << (found.exists
                          ? QCoreApplication::translate("DownloadFolder",
                                                        "On this machine: %1 (exists)")
                          : QCoreApplication::translate("DownloadFolder",
                                                        "On this machine: %1 (does not exist yet)"))
                         .arg(QDir::toNativeSeparators(found.downloadFolder));
  }
  return found;
}

DownloadFolderFound ComposeRegisteredDownloadFolder(const GameSystem& game) {
  using platform::RegistryRoot;
  const QString displayName =
      game.ReadRegistryString(RegistryRoot::LocalMachine, gamekey::kGame, gamekey::kDisplayName);
  return ComposeDownloadFolder(
      game, QStringLiteral("EA GAMES"), displayName,
      QCoreApplication::translate("DownloadFolder",
                                  "Game's folder name (HKEY_LOCAL_MACHINE\\%1, %2)")
          .arg(gamekey::kGame, gamekey::kDisplayNameAsStored));
}

DownloadFolderFound FindDownloadFolder(const GameSystem& game) {
  const std::vector<FoundGame> games = FindGamesIn(game, {});
  if (!games.empty()) {
    // Only the first game is used; its account is put after the system's own lines.
    DownloadFolderFound found = games.front().folder;
    found.account = game.Account() + found.account;
    return found;
  }
  // Without a game's name the composition gives "<documents>\EA GAMES\\Downloads", a
  // folder no edition reads (each reads the Downloads folder inside its own): naming it
  // would send the player's posters where the game never looks.
  DownloadFolderFound found;
  // Only the documents folder is filled; composedPath and downloadFolder stay empty, which
  // ResolveDownloadFolder reads as no game found.
  found.documentsFolder = UpToFirstNul(game.ReadRegistryString(
      platform::RegistryRoot::CurrentUser, gamekey::kShellFolders, gamekey::kPersonal));
  found.account = game.Account();
  found.account << downloadtext::NoGameFound();
  return found;
}

QString downloadtext::NoGameFound() {
  return QCoreApplication::translate(
      "DownloadFolder",
      "No copy of the game was found on this computer. The game makes its folder (with its "
      "Downloads folder) under \"EA Games\" in your documents when it first starts.");
}

}  // namespace velvane
