#pragma once

#include <QString>
#include <QStringList>

namespace velvane {

class GameSystem;

// The two registry values that say where the game keeps its Downloads folder.
namespace gamekey {
// HKEY_CURRENT_USER: the user's documents folder.
inline const QString kShellFolders =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
inline const QString kPersonal = QStringLiteral("Personal");
// HKEY_LOCAL_MACHINE: the name of the game's own folder under "EA GAMES".
inline const QString kGame = QStringLiteral("Software\\EA GAMES\\The Sims 2");
inline const QString kDisplayName = QStringLiteral("Displayname");
// The same value as the game's installers store it, for the player to find it by in the
// registry (value names are read without regard to letter case).
inline const QString kDisplayNameAsStored = QStringLiteral("DisplayName");
// How the game itself spells its folder in the documents folder; on a file system that
// tells case apart this spelling wins over "EA GAMES" when both exist.
inline const QString kGamesFolderSpelling = QStringLiteral("EA Games");
}  // namespace gamekey

struct DownloadFolderFound {
  QString documentsFolder;  // "Personal", up to its first NUL
  QString gameName;         // "Displayname", up to its first NUL
  // documents folder + "\EA GAMES\" + game name + "\Downloads", as the game's Windows
  // spells it: a missing documents folder leaves "\EA GAMES\..." on the current drive, a
  // missing name leaves two backslashes in a row.
  QString composedPath;
  // The folder of this machine that the composed path names, where the posters go; empty
  // when it names none.
  QString downloadFolder;
  bool exists = false;
  QStringList account;  // how it was found, for the player to read
};

// A composed path (DownloadFolderFound::composedPath) as the player is shown it, in one
// system's form throughout: a path of the game's Windows with backslashes, a path of this
// machine (its documents folder taken from outside any Windows) in this system's own form.
// No separator doubles.
QString ShownGamePath(const QString& composedPath);

// The Downloads folder of the first copy of the game the system holds (FindGamesIn). Without
// any, no folder at all (composedPath and downloadFolder empty): the account says that no
// copy was found. The account starts with the system's own. Creates nothing.
DownloadFolderFound FindDownloadFolder(const GameSystem& game);

namespace downloadtext {
// No copy of the game is on this computer, and when the game makes its folder.
QString NoGameFound();
}  // namespace downloadtext

// The documents folder (the user's "Personal" shell folder) + "\" + `gamesFolder` + "\" +
// the name `rawName` (a registry value as read: text and NUL, or empty) + "\Downloads", and
// the folder of this machine it names. `nameSource` says where the name came from. The
// account holds only these lines.
DownloadFolderFound ComposeDownloadFolder(const GameSystem& game, const QString& gamesFolder,
                                          const QString& rawName, const QString& nameSource);

// The composition above for HKEY_LOCAL_MACHINE "Software\EA GAMES\The Sims 2",
// "Displayname", under "EA GAMES".
DownloadFolderFound ComposeRegisteredDownloadFolder(const GameSystem& game);

}  // namespace velvane
