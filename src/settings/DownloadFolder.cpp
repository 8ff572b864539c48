/*
 * Works out the game's Downloads folder by joining the documents folder (from the registry's Shell
 * Folders Personal value), a games folder, the game's name and "Downloads". It then asks the
 * GameSystem for the matching real folder on this machine. Alongside this it builds an account:
 * lines telling where each piece came from and what was found. FindDownloadFolder uses the first
 * copy that FindGamesIn reports, or the registered display name when it reports none, and puts the
 * GameSystem's own account first.
 */
#include "settings/DownloadFolder.h"

#include <QCoreApplication>
#include <QDir>

#include "settings/FoundGames.h"
#include "settings/GameSystem.h"

namespace velvane {
namespace {

// Cuts at the first NUL. With no NUL, indexOf gives -1 and left(-1) keeps the whole text; e.g.
// "Docs\0xx" gives "Docs".
QString UpToFirstNul(const QString& text) { return text.left(text.indexOf(QChar(0))); }

QString DescribeValue(const QString& raw) {
  // An empty value reads as "not found"; any other value is quoted, cut at its first NUL.
  if (raw.isEmpty()) return QCoreApplication::translate("DownloadFolder", "not found");
  return QLatin1Char('"') + UpToFirstNul(raw) + QLatin1Char('"');
}

}  // namespace

DownloadFolderFound ComposeDownloadFolder(const GameSystem& game, const QString& gamesFolder,
                                          const QString& rawName, const QString& nameSource) {
  using platform::RegistryRoot;
  DownloadFolderFound found;
  const QString personal = game.ReadRegistryString(RegistryRoot::CurrentUser,
                                                   gamekey::kShellFolders, gamekey::kPersonal);
  found.documentsFolder = UpToFirstNul(personal);
  found.gameName = UpToFirstNul(rawName);
  // Joined with backslashes, in the game's own terms; e.g. documents "C:\Docs", games folder "EA
  // GAMES" and name "G" give "C:\Docs\EA GAMES\G\Downloads".
  found.composedPath = found.documentsFolder + QLatin1Char('\\') + gamesFolder + QLatin1Char('\\') +
                       found.gameName + QStringLiteral("\\Downloads");

  // The composed path is in the game's terms. RealFolder gives the matching path here (empty when
  // there is none), whether it exists, and notes that are added to the account.
  const platform::MatchedPath real =
      game.RealFolder(found.composedPath, {gamekey::kGamesFolderSpelling});
  found.downloadFolder = real.path;
  found.exists = real.exists;

  found.account << QCoreApplication::translate("DownloadFolder",
                                               "Documents folder (HKEY_CURRENT_USER\\%1, %2): %3")
                       .arg(gamekey::kShellFolders, gamekey::kPersonal, DescribeValue(personal))
                << nameSource + QStringLiteral(": ") + DescribeValue(rawName)
                << QCoreApplication::translate("DownloadFolder",
                                               "Download folder as the game names it: %1")
                       .arg(found.composedPath);
  found.account << real.notes;
  // Three cases are told apart: the folder has no place on this machine, it exists, or it has a
  // place but does not exist yet.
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
  // The games folder is fixed to "EA GAMES"; the name comes from the registered display name and
  // may be empty.
  return ComposeDownloadFolder(
      game, QStringLiteral("EA GAMES"), displayName,
      QCoreApplication::translate("DownloadFolder",
                                  "Game's folder name (HKEY_LOCAL_MACHINE\\%1, %2)")
          .arg(gamekey::kGame, gamekey::kDisplayName));
}

DownloadFolderFound FindDownloadFolder(const GameSystem& game) {
  const std::vector<FoundGame> games = FindGamesIn(game, {});
  // No copy of the game found: the folder the older editions' key would name, even without
  // a name.
  DownloadFolderFound found =
      games.empty() ? ComposeRegisteredDownloadFolder(game) : games.front().folder;
  // The GameSystem's account lines come first, so the whole account reads in order: how the system
  // was found, then how the folder was.
  found.account = game.Account() + found.account;
  return found;
}

}  // namespace velvane
