// posterctl disable, enable, status, where, use and set-downloads.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "Posterctl.h"
#include "collection/EnableSwitch.h"
#include "collection/ImportLock.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersFolderScan.h"
#include "games/ChosenDownloadFolder.h"
#include "games/DownloadFolder.h"
#include "games/GameChoice.h"
#include "games/PlayersGames.h"
#include "platform/FileIdentity.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"

namespace velvane::cli {
namespace {

void NoOptions(QCommandLineParser&) {}

int RunSwitch(const Context& context, int checkState, const char* command) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  // As an import does, waits for an import under way to finish first.
  const QString posters = PostersFolder(downloadFolder);
  ImportLock lock;
  const Result<void> taken = lock.Take(
      {posters}, ImportLock::Mode::WaitIfBusy,
      [&](const QString& message) { context.err << message << Qt::endl; }, posters);
  if (!taken && lock.busy()) {
    context.err << "posterctl " << command << ": " << taken.error() << '\n';
    return kFailed;
  }
  context.MendCutShortWork(downloadFolder);
  SettingsStore settings;
  const SwitchResult result = SwitchPosters(checkState, downloadFolder, settings);
  QString done;
  if (checkState == 0) {
    //: %n is how many poster files were renamed, %1 the posters folder.
    done = QCoreApplication::translate("posterctl", "Switched off %n poster file(s) in %1", nullptr,
                                       result.renamed);
  } else {
    //: %n is how many poster files were renamed, %1 the posters folder.
    done = QCoreApplication::translate("posterctl", "Switched on %n poster file(s) in %1", nullptr,
                                       result.renamed);
  }
  context.out << done.arg(QDir::toNativeSeparators(PostersFolder(downloadFolder))) << '\n';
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
  context.MendCutShortWork(downloadFolder);
  const SettingsStore settings;
  const StoredSwitch stored = ReadStoredSwitch(settings);
  // The stored state: a flag the main window cannot use leaves the switch checked.
  const int state = CheckStateFromFlag(stored.flag).value_or(1);
  //: The stored switch state 'posterctl status' shows: posters switched off.
  const QString disabled = QCoreApplication::translate("posterctl", "disabled");
  //: The stored switch state 'posterctl status' shows: posters switched on.
  const QString enabled = QCoreApplication::translate("posterctl", "enabled");
  //: The stored switch state 'posterctl status' shows: neither on nor off (the window's check box
  //: shows it grayed); the posters are left as they are.
  const QString grayed = QCoreApplication::translate("posterctl", "grayed");
  context.out << (state == 0 ? disabled : state == 1 ? enabled : grayed) << '\n';
  // Which folder's state it is: start-up applies it to that folder only.
  if (!stored.flagStored) {
    context.out << QCoreApplication::translate("posterctl", "Nothing stored yet.") << '\n';
  } else {
    const QString madeFor =
        StoredSwitchFolder(stored, FindDownloadFolder(*FindPlayersGameSystem()).downloadFolder);
    const QString folder = QDir::toNativeSeparators(madeFor);
    const bool here = platform::SameFolder(madeFor, downloadFolder);
    // The folder a state stored without its own is the one the game's settings name.
    QString line;
    if (stored.folder.isEmpty() && here) {
      //: %1 is the Downloads folder the stored switch state is for.
      line = QCoreApplication::translate("posterctl",
                                         "Stored for %1 (stored without its folder: the folder "
                                         "the game's settings name).");
    } else if (stored.folder.isEmpty()) {
      //: %1 is the Downloads folder the stored switch state is for.
      line = QCoreApplication::translate(
          "posterctl",
          "Stored for %1 (stored without its folder: the folder the game's settings name), not "
          "for this folder: its posters are left as they are at start.");
    } else if (here) {
      //: %1 is the Downloads folder the stored switch state is for.
      line = QCoreApplication::translate("posterctl", "Stored for %1.");
    } else {
      //: %1 is the Downloads folder the stored switch state is for.
      line = QCoreApplication::translate("posterctl",
                                         "Stored for %1, not for this folder: its posters are "
                                         "left as they are at start.");
    }
    context.out << line.arg(folder) << '\n';
  }
  const int on = int(ScanPosters(downloadFolder, PosterKind::Enabled).size());
  const int off = int(ScanPosters(downloadFolder, PosterKind::Disabled).size());
  context.out << QCoreApplication::translate("posterctl", "%n enabled poster file(s)", nullptr, on)
              << '\n'
              << QCoreApplication::translate("posterctl", "%n switched-off poster file(s)", nullptr,
                                             off)
              << '\n';
  return kDone;
}

// The games in the order 'where' numbers them, and the folder in use. The order is the one
// they were found in, whichever is in use: 'posterctl use N' picks the same game however
// often it is given.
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
  listed.games = search.games;
  listed.account = search.first->Account();
  return listed;
}

bool IsInUse(const FoundGame& game, const QString& folder) {
  return !folder.isEmpty() &&
         QDir::cleanPath(game.folder.downloadFolder) == QDir::cleanPath(folder);
}

// The folder in use first, then why, then the working folder, then every game found (the
// one in use marked), then how the game's own folder was found.
int Where(const Context& context, const QCommandLineParser&) {
  const GamesListed listed = ListGames();
  const DownloadFolderInUse& inUse = listed.inUse;
  if (!context.downloadsOption.isEmpty()) {
    context.out << QDir::toNativeSeparators(
                       QDir::cleanPath(QDir(context.downloadsOption).absolutePath()))
                << '\n'
                //: %1 is the Downloads folder used when --downloads is not given.
                << QCoreApplication::translate("posterctl",
                                               "Given with --downloads. Without it: %1")
                       .arg(QDir::toNativeSeparators(inUse.folder))
                << '\n';
  } else {
    context.out << QDir::toNativeSeparators(inUse.folder) << '\n';
  }
  context.out << inUse.reason << '\n';
  if (!inUse.chosen && listed.games.size() > 1 && IsInUse(listed.games.front(), inUse.folder)) {
    //: %n is how many copies of the game were found (two or more).
    context.out << QCoreApplication::translate(
                       "posterctl",
                       "It is the first of the %n games found; 'posterctl use N' picks another.",
                       nullptr, int(listed.games.size()))
                << '\n';
  }
  const Result<WorkingFolder> work = FindWorkingFolder(context.appFolder);
  //: %1 is the folder that holds the working files, or why there is none.
  context.out << QCoreApplication::translate("posterctl", "Working folder: %1")
                     .arg(work ? QDir::toNativeSeparators(work->path) : work.error())
              << '\n'
              << (work ? work->reason : workingtext::AppFolderNotWritable(context.appFolder))
              << '\n';
  // Without a game the reason above has said so.
  if (!listed.games.empty()) {
    //: The heading of the numbered list of games 'posterctl where' shows.
    context.out << QCoreApplication::translate("posterctl", "Games found:") << '\n';
  }
  for (size_t i = 0; i < listed.games.size(); ++i) {
    const FoundGame& game = listed.games[i];
    context.out << "  " << (i + 1) << ". " << DescribeGame(game);
    //: Said after the game whose Downloads folder is in use, in the list of games found.
    if (IsInUse(game, inUse.folder))
      context.out << ' ' << QCoreApplication::translate("posterctl", "[in use]");
    context.out << '\n';
    if (!game.folder.exists && HasRun(game)) {
      //: %1 is the game's number in the list.
      context.out << "     "
                  << QCoreApplication::translate("posterctl",
                                                 "'posterctl use %1 --create' makes its Downloads "
                                                 "folder and picks it.")
                         .arg(i + 1)
                  << '\n';
    }
    if (game.kind == GameKind::Legacy) context.out << "     " << CustomContentNote() << '\n';
    for (const QString& line : game.folder.account) context.out << "     " << line << '\n';
  }
  context.out << QCoreApplication::translate("posterctl", "Where the games were looked for:")
              << '\n';
  for (const QString& line : listed.account) context.out << "  " << line << '\n';
  if (!context.downloadsOption.isEmpty()) {
    const QString given = CheckChosenDownloadFolder(context.downloadsOption).folder;
    if (QFileInfo(given).isDir()) return kDone;
    context.err << "posterctl where: "
                << QCoreApplication::translate("posterctl",
                                               "there is no folder %1 (given with --downloads).")
                       .arg(QDir::toNativeSeparators(given))
                << '\n';
    return kFailed;
  }
  // A chosen folder that is gone stops the other commands (Context::DownloadFolder); the
  // window goes on with the folder above.
  if (const QString chosen = ChosenDownloadFolder(SettingsStore());
      !inUse.chosen && !chosen.isEmpty()) {
    context.err << "posterctl where: "
                << QCoreApplication::translate(
                       "posterctl",
                       "the Downloads folder you chose, %1, is not there any more: the other "
                       "commands stop until it is back, or until 'posterctl set-downloads "
                       "--clear' goes back to the game's own.")
                       .arg(QDir::toNativeSeparators(chosen))
                << '\n';
    return kFailed;
  }
  return inUse.folder.isEmpty() ? kFailed : kDone;
}

QCommandLineOption Create() {
  return {QStringLiteral("create"),
          QCoreApplication::translate(
              "posterctl", "Makes the game's Downloads folder when it is not there yet.")};
}

int Use(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const GamesListed listed = ListGames();
  bool number = false;
  const int n = args.size() == 1 ? args.first().toInt(&number) : 0;
  if (!number || n < 1 || n > int(listed.games.size())) {
    QString why;
    if (listed.games.empty()) {
      why = QCoreApplication::translate("posterctl",
                                        "give the number of a game as 'posterctl where' lists "
                                        "them (no game is found on this computer).");
    } else {
      //: %1 is how many games 'posterctl where' lists.
      why = QCoreApplication::translate("posterctl",
                                        "give the number of a game as 'posterctl where' lists "
                                        "them (1 to %1).")
                .arg(listed.games.size());
    }
    context.err << "posterctl use: " << why << '\n';
    return listed.games.empty() ? kFailed : kUsage;
  }
  const FoundGame& game = listed.games[size_t(n - 1)];
  SettingsStore settings;
  const Result<QString> chosen = ChooseGame(game, parser.isSet(Create()), settings);
  if (!chosen) {
    context.err << "posterctl use: " << chosen.error() << '\n';
    if (!game.folder.exists && !parser.isSet(Create()) && HasRun(game)) {
      //: %1 is the game's number in the list of 'posterctl where'.
      context.err << QCoreApplication::translate("posterctl",
                                                 "'posterctl use %1 --create' makes it.")
                         .arg(n)
                  << '\n';
    }
    return kFailed;
  }
  FoundGame picked = game;
  picked.folder.exists = true;
  //: %1 describes the copy of the game picked (its edition and its Downloads folder).
  context.out << QCoreApplication::translate("posterctl", "The posters are now for %1")
                     .arg(DescribeGame(picked))
              << '\n';
  if (game.kind == GameKind::Legacy) context.out << CustomContentNote() << '\n';
  return kDone;
}

QCommandLineOption Clear() {
  return {QStringLiteral("clear"),
          QCoreApplication::translate("posterctl", "Forgets the chosen folder.")};
}

int SetDownloads(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const bool clear = parser.isSet(Clear());
  if (clear == (args.size() == 1) || args.size() > 1) {
    context.err << "posterctl set-downloads: "
                << QCoreApplication::translate("posterctl", "give one folder, or --clear.") << '\n';
    return kUsage;
  }
  SettingsStore settings;
  if (clear) {
    if (const Result<void> cleared = ClearChosenDownloadFolder(settings); !cleared) {
      context.err << "posterctl set-downloads: " << cleared.error() << '\n';
      return kFailed;
    }
    context.out << QCoreApplication::translate("posterctl",
                                               "Forgot the chosen Downloads folder; the one the "
                                               "game's settings name is used again.")
                << '\n';
    return kDone;
  }
  const ChosenFolderCheck check = CheckChosenDownloadFolder(args.first());
  if (!check.note.isEmpty()) context.out << check.note << '\n';
  if (!check.doubt.isEmpty()) {
    //: %1 is why the folder given may not be the game's Downloads folder.
    context.err << "posterctl set-downloads: "
                << QCoreApplication::translate("posterctl", "warning: %1").arg(check.doubt) << '\n';
  }
  if (const Result<void> chosen = SetChosenDownloadFolder(settings, check.folder); !chosen) {
    context.err << "posterctl set-downloads: " << chosen.error() << '\n';
    return kFailed;
  }
  context.out << QCoreApplication::translate("posterctl", "The Downloads folder is now %1")
                     .arg(QDir::toNativeSeparators(ChosenDownloadFolder(settings)))
              << '\n';
  return kDone;
}

}  // namespace

std::vector<Command> SwitchCommands() {
  return {
      {"disable",
       QT_TRANSLATE_NOOP("posterctl", "Switches every poster off, so the game ignores them."),
       NoOptions, Disable},
      {"enable", QT_TRANSLATE_NOOP("posterctl", "Switches the posters on again."), NoOptions,
       Enable},
      {"status",
       QT_TRANSLATE_NOOP("posterctl",
                         "Shows the stored switch state and how many posters are on and off."),
       NoOptions, Status},
      {"where",
       QT_TRANSLATE_NOOP("posterctl",
                         "Shows the Downloads folder and the working folder in use, and why."),
       NoOptions, Where},
      {"use",
       QT_TRANSLATE_NOOP("posterctl",
                         "Makes game N (as 'where' lists them) the one the posters are for."),
       [](QCommandLineParser& p) {
         p.addOption(Create());
         p.addPositionalArgument(QStringLiteral("N"),
                                 QCoreApplication::translate("posterctl", "The game's number."));
       },
       Use},
      {"set-downloads",
       QT_TRANSLATE_NOOP("posterctl",
                         "Remembers DIR as the game's Downloads folder (--clear forgets it)."),
       [](QCommandLineParser& p) {
         p.addOption(Clear());
         p.addPositionalArgument(QStringLiteral("DIR"),
                                 QCoreApplication::translate("posterctl", "The Downloads folder."));
       },
       SetDownloads},
  };
}

}  // namespace velvane::cli
