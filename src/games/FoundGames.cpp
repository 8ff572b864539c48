/*
 * Finds the copies of the game that one GameSystem holds and turns each into text for the player.
 * FindGamesIn reads the Legacy Collection's current-user key first, then the machine-wide key,
 * then hands the list to AddUsedFolders, which scans the "EA Games" folder under the documents
 * folder. A copy is added only when no earlier copy has the same game folder, meaning the parent
 * of its Downloads folder as GameFolder gives it. The list is then reordered stably so copies
 * whose game folder exists (HasRun) come first. DescribeGameLines picks a state from the Downloads
 * path, its existence and HasRun.
 */
#include "games/FoundGames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "games/GameSystem.h"

namespace velvane {
namespace {

// Registry strings arrive with their terminating NUL, so this keeps the text before the first one,
// e.g. "Foo\0" gives "Foo". With no NUL, indexOf gives -1 and left(-1) returns the whole string.
QString UpToFirstNul(const QString& text) { return text.left(text.indexOf(QChar(0))); }

// The game's own folder: its Downloads folder's parent.
QString GameFolder(const FoundGame& game) {
  // cleanPath folds the "..", so copies whose Downloads folders share a parent compare equal, e.g.
  // "C:/Docs/EA Games/Game/Downloads" gives "C:/Docs/EA Games/Game".
  return QDir::cleanPath(game.folder.downloadFolder + QStringLiteral("/.."));
}

// The sub-folder of `folder` whose name is `name` without regard to case, or empty.
QString ChildFolder(const QDir& folder, const QString& name) {
  // Lists only direct sub-folders and compares names without case, so "downloads" is found on a
  // case-sensitive file system. The first match in listing order wins, and its real spelling is
  // returned.
  for (const QString& entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return {};
}

// Folders under "<documents>\EA Games" that show a game has run there, whatever the registry
// says: the game makes Downloads and Neighborhoods at its first start.
void AddUsedFolders(const GameSystem& system, const QString& runsIn,
                    std::vector<FoundGame>& games) {
  // The documents folder is the Shell Folders "Personal" value, with its trailing NUL removed.
  const QString personal = UpToFirstNul(system.ReadRegistryString(
      platform::RegistryRoot::CurrentUser, gamekey::kShellFolders, gamekey::kPersonal));
  // Without a documents folder there is nothing to scan.
  if (personal.isEmpty()) return;
  // The preferred name decides between folders whose names differ only in letter case.
  const platform::MatchedPath eaGames =
      system.RealFolder(personal + QLatin1Char('\\') + gamekey::kGamesFolderSpelling,
                        {gamekey::kGamesFolderSpelling});
  if (!eaGames.exists) return;
  const QDir folder(eaGames.path);
  // Sorted by name, so the copies added here keep a steady order.
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir gameFolder(folder.filePath(name));
    QString sign;
    // Downloads is checked before Neighborhoods; the first one present becomes the sign quoted in
    // the account.
    for (const QString& child : {QStringLiteral("Downloads"), QStringLiteral("Neighborhoods")}) {
      if (!ChildFolder(gameFolder, child).isEmpty()) {
        sign = child;
        break;
      }
    }
    if (sign.isEmpty()) continue;
    // A folder that a registry key already named is skipped, so a keyed copy is never listed
    // twice.
    const QString cleanFolder = QDir::cleanPath(gameFolder.path());
    const bool known = std::any_of(games.begin(), games.end(), [&](const FoundGame& game) {
      return GameFolder(game) == cleanFolder;
    });
    if (known) continue;
    FoundGame game;
    game.kind = GameKind::FolderOnly;
    game.edition = name;
    game.runsIn = runsIn;
    // The folder name gets a trailing NUL, which gives it the same shape as a registry value.
    game.folder = ComposeDownloadFolder(
        system, gamekey::kGamesFolderSpelling, name + QChar(0),
        QCoreApplication::translate(
            "FoundGames",
            "No registry key names this game; its folder holds \"%1\", so it has run. Folder "
            "name")
            .arg(sign));
    games.push_back(game);
  }
}

}  // namespace

std::vector<FoundGame> FindGamesIn(const GameSystem& system, const QString& runsIn) {
  using platform::RegistryRoot;
  std::vector<FoundGame> games;

  // The Legacy key is read first, so when a later source names the same folder, this entry is the
  // one kept.
  const QString legacyName = system.ReadRegistryString(
      RegistryRoot::CurrentUser, gamekey::kLegacyGame, gamekey::kLegacyDisplayName);
  // The NUL is trimmed before the test, so a value holding only a NUL counts as missing.
  if (!UpToFirstNul(legacyName).isEmpty()) {
    FoundGame game;
    game.kind = GameKind::Legacy;
    game.edition = UpToFirstNul(legacyName);
    game.runsIn = runsIn;
    // The game spells its folder "EA Games"; the key of the older editions says "EA GAMES".
    game.folder = ComposeDownloadFolder(
        system, gamekey::kGamesFolderSpelling, legacyName,
        QCoreApplication::translate("FoundGames",
                                    "Legacy Collection's folder name (HKEY_CURRENT_USER\\%1, %2)")
            .arg(gamekey::kLegacyGame, gamekey::kLegacyDisplayName));
    games.push_back(game);
  }

  // The key of the older editions, under HKEY_LOCAL_MACHINE.
  const QString registeredName =
      system.ReadRegistryString(RegistryRoot::LocalMachine, gamekey::kGame, gamekey::kDisplayName);
  if (!UpToFirstNul(registeredName).isEmpty()) {
    FoundGame game;
    game.kind = GameKind::Registered;
    game.edition = UpToFirstNul(registeredName);
    game.runsIn = runsIn;
    game.folder = ComposeRegisteredDownloadFolder(system);
    // Should the Legacy Collection also write the older key, it is still one game.
    const bool known = std::any_of(games.begin(), games.end(), [&](const FoundGame& other) {
      return GameFolder(other) == GameFolder(game);
    });
    // Dropped when its game folder equals one already listed.
    if (!known) games.push_back(game);
  }

  // Runs after both keys have been read, so it can skip the folders they named.
  AddUsedFolders(system, runsIn, games);
  // Stable, so within each group the order stays Legacy, registered, then folders.
  PutCopiesThatHaveRunFirst(games);
  return games;
}

// An empty Downloads path counts as not run without touching the disk; otherwise the game folder,
// the Downloads folder's parent, must be a directory.
bool HasRun(const FoundGame& game) {
  return !game.folder.downloadFolder.isEmpty() && QFileInfo(GameFolder(game)).isDir();
}

void PutCopiesThatHaveRunFirst(std::vector<FoundGame>& games) {
  // stable_partition keeps relative order within each group: [A not run, B run, C run] becomes [B,
  // C, A].
  std::stable_partition(games.begin(), games.end(), HasRun);
}

QStringList DescribeGameLines(const FoundGame& game) {
  // With no Downloads path on this machine, the game's own composed path is shown instead.
  const QString folder = game.folder.downloadFolder.isEmpty()
                             ? ShownGamePath(game.folder.composedPath)
                             : QDir::toNativeSeparators(game.folder.downloadFolder);
  QString state;
  // The checks run in order: no path gives "no place"; a Downloads folder that exists gives
  // "exists"; a game folder without Downloads gives "does not exist yet"; anything else means the
  // game never started here.
  if (game.folder.downloadFolder.isEmpty()) {
    state = QCoreApplication::translate("FoundGames", "no place on this machine");
  } else if (game.folder.exists) {
    state = QCoreApplication::translate("FoundGames", "exists");
  } else if (HasRun(game)) {
    state = QCoreApplication::translate("FoundGames", "does not exist yet");
  } else {
    state = QCoreApplication::translate("FoundGames",
                                        "not there: the game has never been started here; start "
                                        "it once and it makes its folder");
  }
  return {QCoreApplication::translate("FoundGames", "\"%1\", %2").arg(game.edition, game.runsIn),
          QCoreApplication::translate("FoundGames", "Downloads: %1 (%2)").arg(folder, state)};
}

QString DescribeGame(const FoundGame& game) {
  // The same two lines joined with "; " for a one-line list entry.
  return DescribeGameLines(game).join(QStringLiteral("; "));
}

QString CustomContentNote() {
  return QCoreApplication::translate(
      "FoundGames",
      "The Legacy Collection starts with custom content switched off: turn it on in the "
      "game's options, or the game ignores the posters.");
}

}  // namespace velvane
