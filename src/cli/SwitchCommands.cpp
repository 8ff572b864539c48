// posterctl disable, enable, status, where, use and set-downloads.

#include <QDir>

#include "Posterctl.h"
#include "collection/EnableSwitch.h"
#include "common/PosterNames.h"
#include "settings/ChosenDownloadFolder.h"
#include "settings/DownloadFolder.h"
#include "settings/GameChoice.h"
#include "settings/PlayersGames.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"

namespace velvane::cli {
namespace {

void NoOptions(QCommandLineParser&) {}

int RunSwitch(const Context& context, int checkState, const char* command) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  SettingsStore settings;
  const SwitchResult result = SwitchPosters(checkState, downloadFolder, settings);
  context.out << QString::fromLatin1(checkState == 0 ? "Switched off %1 poster file(s) in %2\n"
                                                     : "Switched on %1 poster file(s) in %2\n")
                     .arg(QString::number(result.renamed),
                          QDir::toNativeSeparators(PostersFolder(downloadFolder)));
  for (const QString& failure : result.failures) {
    context.err << "posterctl " << command << ": " << failure << '\n';
  }
  return result.failures.isEmpty() ? kDone : kFailed;
}

int Disable(const Context& context, const QCommandLineParser&) {
  return RunSwitch(context, 0, "disable");
}

int Enable(const Context& context, const QCommandLineParser&) {
  return RunSwitch(context, 1, "enable");
}

int Status(const Context& context, const QCommandLineParser&) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  const SettingsStore settings;
  const StoredSwitch stored = ReadStoredSwitch(settings);
  // The stored state: a flag the main window cannot use leaves the switch checked.
  const int state = CheckStateFromFlag(stored.flag).value_or(1);
  context.out << (state == 0 ? "disabled" : state == 1 ? "enabled" : "grayed") << '\n';
  // Which folder's state it is: start-up applies it to that folder only.
  if (!stored.flagStored) {
    context.out << "Nothing stored yet.\n";
  } else {
    const QString madeFor =
        StoredSwitchFolder(stored, FindDownloadFolder(*FindPlayersGameSystem()).downloadFolder);
    context.out << "Stored for " << QDir::toNativeSeparators(madeFor)
                << (stored.folder.isEmpty() ? " (stored without its folder: the folder the "
                                              "game's settings name)"
                                            : "")
                << (SameFolder(madeFor, downloadFolder)
                        ? "."
                        : ", not for this folder: its posters are left as they are at start.")
                << '\n';
  }
  context.out << ScanPosters(downloadFolder, PosterKind::Enabled).size()
              << " enabled poster file(s)\n"
              << ScanPosters(downloadFolder, PosterKind::Disabled).size()
              << " switched-off poster file(s)\n";
  return kDone;
}

// The games in the order 'where' lists them, and the folder in use.
struct GamesListed {
  std::vector<FoundGame> games;
  DownloadFolderFound found;
  DownloadFolderInUse inUse;
  QStringList account;  // the places looked at
};

GamesListed ListGames() {
  const GameSearch search = SearchPlayersGames();
  GamesListed listed;
  listed.found = FindDownloadFolder(*search.first);
  listed.inUse = ResolveDownloadFolder(listed.found, SettingsStore());
  listed.games = GamesInUseOrder(search.games, listed.inUse.folder);
  listed.account = search.first->Account();
  return listed;
}

bool IsInUse(const FoundGame& game, const QString& folder) {
  return !folder.isEmpty() &&
         QDir::cleanPath(game.folder.downloadFolder) == QDir::cleanPath(folder);
}

// The folder in use first, then why, then the working folder, then every game found (the
// one in use first), then how the game's own folder was found.
int Where(const Context& context, const QCommandLineParser&) {
  const GamesListed listed = ListGames();
  const DownloadFolderInUse& inUse = listed.inUse;
  if (!context.downloadsOption.isEmpty()) {
    context.out << QDir::toNativeSeparators(
                       QDir::cleanPath(QDir(context.downloadsOption).absolutePath()))
                << "\nGiven with --downloads. Without it: "
                << QDir::toNativeSeparators(inUse.folder) << '\n';
  } else {
    context.out << QDir::toNativeSeparators(inUse.folder) << '\n';
  }
  context.out << inUse.reason << '\n';
  if (!inUse.chosen && listed.games.size() > 1) {
    context.out << "It is the first of the " << listed.games.size()
                << " games found; 'posterctl use N' picks another.\n";
  }
  const WorkingFolder work = FindWorkingFolder(context.appFolder);
  context.out << "Working folder: "
              << (work.path.isEmpty() ? work.error : QDir::toNativeSeparators(work.path)) << '\n'
              << work.reason << '\n';
  if (listed.games.empty()) {
    context.out << "No copy of the game found (it makes its keys and folders when it first "
                   "starts).\n";
  } else {
    context.out << "Games found, the one in use first:\n";
  }
  for (size_t i = 0; i < listed.games.size(); ++i) {
    const FoundGame& game = listed.games[i];
    context.out << "  " << (i + 1) << ". " << DescribeGame(game)
                << (IsInUse(game, inUse.folder) ? " [in use]" : "") << '\n';
    if (!game.folder.exists && !game.folder.downloadFolder.isEmpty()) {
      context.out << "     'posterctl use " << (i + 1) << " --create' makes its Downloads folder "
                  << "and picks it.\n";
    }
    if (game.kind == GameKind::Legacy) context.out << "     " << CustomContentNote() << '\n';
    for (const QString& line : game.folder.account) context.out << "     " << line << '\n';
  }
  if (listed.games.empty()) {
    context.out << "How the game's settings name the Downloads folder:\n";
    for (const QString& line : listed.found.account) context.out << "  " << line << '\n';
  } else {
    context.out << "Where the games were looked for:\n";
    for (const QString& line : listed.account) context.out << "  " << line << '\n';
  }
  return inUse.folder.isEmpty() && context.downloadsOption.isEmpty() ? kFailed : kDone;
}

const QCommandLineOption kCreate(QStringLiteral("create"),
                                 QStringLiteral("Makes the game's Downloads folder when it is "
                                                "not there yet."));

int Use(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const GamesListed listed = ListGames();
  bool number = false;
  const int n = args.size() == 1 ? args.first().toInt(&number) : 0;
  if (!number || n < 1 || n > int(listed.games.size())) {
    context.err << "posterctl use: give the number of a game as 'posterctl where' lists them";
    if (listed.games.empty()) {
      context.err << " (no game is found on this computer)";
    } else {
      context.err << " (1 to " << listed.games.size() << ")";
    }
    context.err << ".\n";
    return listed.games.empty() ? kFailed : kUsage;
  }
  const FoundGame& game = listed.games[size_t(n - 1)];
  SettingsStore settings;
  const GameChoice choice = ChooseGame(game, parser.isSet(kCreate), settings);
  if (!choice.error.isEmpty()) {
    context.err << "posterctl use: " << choice.error << '\n';
    if (!game.folder.exists && !parser.isSet(kCreate) && !game.folder.downloadFolder.isEmpty()) {
      context.err << "'posterctl use " << n << " --create' makes it.\n";
    }
    return kFailed;
  }
  FoundGame picked = game;
  picked.folder.exists = true;
  context.out << "The posters are now for " << DescribeGame(picked) << '\n';
  if (game.kind == GameKind::Legacy) context.out << CustomContentNote() << '\n';
  return kDone;
}

const QCommandLineOption kClear(QStringLiteral("clear"),
                                QStringLiteral("Forgets the chosen folder."));

int SetDownloads(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const bool clear = parser.isSet(kClear);
  if (clear == (args.size() == 1) || args.size() > 1) {
    context.err << "posterctl set-downloads: give one folder, or --clear.\n";
    return kUsage;
  }
  SettingsStore settings;
  QString error;
  if (clear) {
    if (!ClearChosenDownloadFolder(settings, &error)) {
      context.err << "posterctl set-downloads: " << error << '\n';
      return kFailed;
    }
    context.out << "Forgot the chosen Downloads folder; the one the game's settings name is "
                   "used again.\n";
    return kDone;
  }
  if (!SetChosenDownloadFolder(settings, args.first(), &error)) {
    context.err << "posterctl set-downloads: " << error << '\n';
    return kFailed;
  }
  context.out << "The Downloads folder is now "
              << QDir::toNativeSeparators(ChosenDownloadFolder(settings)) << '\n';
  return kDone;
}

}  // namespace

std::vector<Command> SwitchCommands() {
  return {
      {"disable", "Switches every poster off, so the game ignores them.", NoOptions, Disable},
      {"enable", "Switches the posters on again.", NoOptions, Enable},
      {"status", "Shows the stored switch state and how many posters are on and off.", NoOptions,
       Status},
      {"where", "Shows the Downloads folder and the working folder in use, and why.", NoOptions,
       Where},
      {"use", "Makes game N (as 'where' lists them) the one the posters are for.",
       [](QCommandLineParser& p) {
         p.addOption(kCreate);
         p.addPositionalArgument(QStringLiteral("N"), QStringLiteral("The game's number."));
       },
       Use},
      {"set-downloads", "Remembers DIR as the game's Downloads folder (--clear forgets it).",
       [](QCommandLineParser& p) {
         p.addOption(kClear);
         p.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The Downloads folder."));
       },
       SetDownloads},
  };
}

}  // namespace velvane::cli
