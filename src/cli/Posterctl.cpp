#include "Posterctl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "collection/CutShortWork.h"
#include "games/ChosenDownloadFolder.h"
#include "games/DownloadFolder.h"
#include "games/PlayersGames.h"
#include "platform/FolderMatch.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"

namespace velvane::cli {
namespace {

/*
  TRANSLATOR posterctl

  The command-line program posterctl: its help and what it prints. Messages in lower case follow
  "posterctl COMMAND: ", which is added in front of them. Keep as they are: the program's and the
  commands' names (posterctl, import, where, set-downloads...), option names (--fit, --slot,
  --downloads...), the values options take (cover, contain, top, bottom, left, right), and the
  placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). 'Slot-03  Sunset' is a list
  entry as the manager shows it: "Slot-" stays as it is.
*/

QString Summary(const Command& command) {
  return QCoreApplication::translate("posterctl", command.summary);
}

// QCommandLineParser's own words in its help text, in the language Qt's translator speaks.
// The context is named through a constant, so lupdate leaves Qt's texts out of ours.
const char kQtParser[] = "QCommandLineParser";
QString QtParserText(const char* text) { return QCoreApplication::translate(kQtParser, text); }

// What the parser's usage line says after the program ("[options] entry [FILE]"). The line
// names the program by its path as started, which may hold spaces.
QString UsageTail(const QCommandLineParser& parser) {
  const QString line = parser.helpText().section(QLatin1Char('\n'), 0, 0);
  const QString program = QCoreApplication::arguments().value(0);
  const qsizetype at = line.indexOf(program);
  return at < 0 ? QString() : line.mid(at + program.size()).trimmed();
}

std::vector<Command> AllCommands() {
  std::vector<Command> commands;
  for (auto group : {ImportCommands, SwitchCommands, TemplateCommands, CatalogueCommands}) {
    for (const Command& command : group()) commands.push_back(command);
  }
  return commands;
}

// A command's options, one line each ("--name TEXT  The poster's name."), taken from the
// help text QCommandLineParser writes for it, where a long description runs on over lines.
QStringList OptionLines(const Command& command) {
  QCommandLineParser parser;
  command.declare(parser);
  const QString help = parser.helpText();
  const QString heading = QtParserText("Options:") + QLatin1Char('\n');
  const qsizetype start = help.indexOf(heading);
  if (start < 0) return {};
  QStringList lines;
  for (const QString& line : help.mid(start + heading.size()).split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (line.isEmpty() || !line.startsWith(QLatin1Char(' '))) break;
    if (trimmed.startsWith(QLatin1Char('-'))) {
      // "--name <TEXT>   The poster's name." -> the option, then its description.
      const qsizetype gap = trimmed.indexOf(QLatin1String("  "));
      QString option = gap < 0 ? trimmed : trimmed.left(gap);
      option.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
      const QString description = gap < 0 ? QString() : trimmed.mid(gap).trimmed();
      lines << option.leftJustified(18) + QLatin1Char(' ') + description;
    } else if (!lines.isEmpty()) {
      lines.last() += QLatin1Char(' ') + trimmed;
    }
  }
  return lines;
}

// The command's positional arguments as its usage line shows them ("entry", "[FILE]").
QString ArgumentNames(const Command& command) {
  QCommandLineParser parser;
  command.declare(parser);
  return UsageTail(parser).remove(QtParserText("[options]")).trimmed();
}

// One line of the help's option list: the option, then its description.
QString OptionLine(const char* option, const QString& description) {
  return QStringLiteral("  ") + QString::fromLatin1(option).leftJustified(18) + QLatin1Char(' ') +
         description + QLatin1Char('\n');
}

QString Usage(const std::vector<Command>& commands) {
  //: %1 is how the command line is written ("posterctl [--downloads DIR] COMMAND [options]").
  QString text =
      QCoreApplication::translate("posterctl", "Usage: %1")
          .arg(QStringLiteral("posterctl [--downloads DIR] COMMAND [options]")) +
      QLatin1Char('\n') +
      QCoreApplication::translate("posterctl",
                                  "Makes and manages the posters in the game's Downloads folder.") +
      QStringLiteral("\n\n") +
      QCoreApplication::translate("posterctl", "Options of every command (before or after it):") +
      QLatin1Char('\n') +
      OptionLine(
          "--downloads DIR",
          QCoreApplication::translate(
              "posterctl", "The game's Downloads folder, in place of the one found or chosen.")) +
      OptionLine(
          "--language CODE",
          QCoreApplication::translate(
              "posterctl", "Speaks this language (en, de, fr, ...) in place of the system's.")) +
      OptionLine("--help",
                 QCoreApplication::translate("posterctl", "Shows this help, or a command's own.")) +
      OptionLine("--version", QCoreApplication::translate("posterctl", "Shows the version.")) +
      QLatin1Char('\n') + QCoreApplication::translate("posterctl", "Commands:") + QLatin1Char('\n');
  for (const Command& command : commands) {
    const QString synopsis =
        (QString::fromLatin1(command.name) + QLatin1Char(' ') + ArgumentNames(command)).trimmed();
    text += QStringLiteral("  %1 %2\n").arg(synopsis.leftJustified(24), Summary(command));
    for (const QString& option : OptionLines(command))
      text += QStringLiteral("      %1\n").arg(option);
  }
  text += QLatin1Char('\n') +
          QCoreApplication::translate("posterctl",
                                      "Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.") +
          QLatin1Char('\n');
  return text;
}

}  // namespace

QString Context::DownloadFolder() const {
  if (!foundDownloadFolder) foundDownloadFolder = LookForDownloadFolder();
  return *foundDownloadFolder;
}

QString Context::LookForDownloadFolder() const {
  if (!downloadsOption.isEmpty()) {
    // Said on stderr, so that what a command prints stays as it is.
    const ChosenFolderCheck check = CheckChosenDownloadFolder(downloadsOption);
    if (!check.note.isEmpty()) err << "posterctl: " << check.note << '\n';
    if (!check.doubt.isEmpty()) {
      //: %1 is why the folder given may not be the game's Downloads folder.
      err << "posterctl: "
          << QCoreApplication::translate("posterctl", "warning: %1").arg(check.doubt) << '\n';
    }
    // A mistyped folder would list nothing, or store a switch state for a folder that
    // no game reads, and say it was done.
    if (!QFileInfo(check.folder).isDir()) {
      err << "posterctl: "
          << QCoreApplication::translate("posterctl",
                                         "there is no folder %1 (given with --downloads); nothing "
                                         "was done.")
                 .arg(QDir::toNativeSeparators(check.folder))
          << '\n';
      err.flush();
      return {};
    }
    err.flush();
    return check.folder;
  }
  // As the window finds it at start-up, and made when the game's folder is there.
  const DownloadFolderFound found = FindDownloadFolder(*FindPlayersGameSystem());
  const SettingsStore settings;
  const DownloadFolderInUse inUse = ResolveDownloadFolder(found, settings);
  // The window says so and goes on with the game's folder; a command would work on a folder
  // other than the one the player chose and not say so.
  if (const QString chosen = ChosenDownloadFolder(settings); !chosen.isEmpty() && !inUse.chosen) {
    err << "posterctl: "
        << QCoreApplication::translate(
               "posterctl",
               "the Downloads folder you chose, %1, is not there any more; nothing was done. "
               "Bring it back, choose another with 'posterctl set-downloads DIR', or go back to "
               "the game's own with 'posterctl set-downloads --clear'.")
               .arg(QDir::toNativeSeparators(chosen))
        << '\n';
    err.flush();
    return {};
  }
  const bool there = QFileInfo(inUse.folder).isDir();
  if (!inUse.folder.isEmpty() && platform::CreateFolderLevel(inUse.folder)) {
    if (!there) {
      err << "posterctl: "
          << QCoreApplication::translate("posterctl",
                                         "the game had not made its Downloads folder yet, so it "
                                         "was made now: %1")
                 .arg(QDir::toNativeSeparators(inUse.folder))
          << '\n';
      err.flush();
    }
    return inUse.folder;
  }
  if (found.composedPath.isEmpty()) {
    err << "posterctl: " << downloadtext::NoGameFound() << ' '
        << QCoreApplication::translate("posterctl",
                                       "Start the game once, choose its Downloads folder with "
                                       "'posterctl set-downloads DIR', or give it with "
                                       "--downloads DIR.")
        << '\n';
    err.flush();
    return {};
  }
  err << "posterctl: "
      << QCoreApplication::translate("posterctl",
                                     "the game's Downloads folder %1 is not there (see 'posterctl "
                                     "where'). Start the game once so that it makes the folder, "
                                     "choose the folder with 'posterctl set-downloads DIR', or "
                                     "give it with --downloads DIR.")
             .arg(found.downloadFolder.isEmpty() ? ShownGamePath(found.composedPath)
                                                 : QDir::toNativeSeparators(found.downloadFolder))
      << '\n';
  err.flush();
  return {};
}

void Context::MendCutShortWork(const QString& downloadFolder) const {
  SettingsStore settings;
  const QString mended = FinishCutShortWorkIfIdle(downloadFolder, settings);
  if (mended.isEmpty()) return;
  err << "posterctl: " << mended << '\n';
  err.flush();
}

QString Context::WorkFolder() const {
  const Result<WorkingFolder> work = FindWorkingFolder(appFolder);
  if (!work) {
    err << "posterctl: " << work.error() << '\n';
    err.flush();
    return {};
  }
  return work->path;
}

int Run(const QStringList& arguments) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  const std::vector<Command> commands = AllCommands();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("posterctl", "Makes and manages the game's posters."));
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption downloads(
      QStringLiteral("downloads"),
      QCoreApplication::translate("posterctl", "The game's Downloads folder."),
      QStringLiteral("DIR"));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("posterctl", "Shows this help."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QCoreApplication::translate("posterctl", "Shows the version."));
  // Read before this, when the translators are installed (Language.h); declared so that
  // the parser takes it.
  const QCommandLineOption language(
      QStringLiteral("language"),
      QCoreApplication::translate("posterctl", "Speaks this language in place of the system's."),
      QStringLiteral("CODE"));
  parser.addOption(downloads);
  parser.addOption(language);
  parser.addOption(help);
  parser.addOption(version);
  //: The description of posterctl's first argument, the command (import, list, ...).
  parser.addPositionalArgument(QStringLiteral("command"),
                               QCoreApplication::translate("posterctl", "What to do."));
  if (!parser.parse(arguments)) {
    err << "posterctl: " << parser.errorText() << "\n\n" << Usage(commands);
    return kUsage;
  }
  if (parser.isSet(version)) {
    out << "posterctl " << VELVANE_VERSION << '\n';
    return kDone;
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) {
    if (parser.isSet(help)) {
      out << Usage(commands);
      return kDone;
    }
    err << Usage(commands);
    return kUsage;
  }

  const QString name = positional.first();
  for (const Command& command : commands) {
    if (name != QLatin1String(command.name)) continue;
    QCommandLineParser commandParser;
    commandParser.setApplicationDescription(Summary(command));
    commandParser.addOption(help);
    // The global option is taken after the command as well.
    commandParser.addOption(downloads);
    commandParser.addOption(language);
    command.declare(commandParser);
    if (!commandParser.parse(positional)) {
      err << "posterctl " << name << ": " << commandParser.errorText() << '\n';
      return kUsage;
    }
    if (commandParser.isSet(help) || parser.isSet(help)) {
      // QCommandLineParser names the program by its path; show the command instead.
      const QString text = commandParser.helpText();
      out << "Usage: posterctl [--downloads DIR] " << name << ' ' << UsageTail(commandParser)
          << '\n'
          << text.section(QLatin1Char('\n'), 1);
      return kDone;
    }
    const QString downloadsOption =
        commandParser.isSet(downloads) ? commandParser.value(downloads) : parser.value(downloads);
    const Context context{QCoreApplication::applicationDirPath(), downloadsOption, out, err};
    const int code = command.run(context, commandParser);
    out.flush();
    err.flush();
    return code;
  }
  err << "posterctl: " << QCoreApplication::translate("posterctl", "unknown command '%1'").arg(name)
      << "\n\n"
      << Usage(commands);
  return kUsage;
}

}  // namespace velvane::cli
