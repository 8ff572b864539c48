#include "Posterctl.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/FolderMatch.h"
#include "settings/DownloadFolder.h"
#include "settings/PrefixSearch.h"

namespace velvane::cli {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> commands;
  for (auto group : {ImportCommands, SwitchCommands, TemplateCommands}) {
    for (const Command& command : group()) commands.push_back(command);
  }
  return commands;
}

QString Usage(const std::vector<Command>& commands) {
  QString text = QStringLiteral(
      "Usage: posterctl [--downloads DIR] COMMAND [options]\n"
      "Makes and manages the posters in the game's Downloads folder.\n\nCommands:\n");
  for (const Command& command : commands) {
    text += QStringLiteral("  %1%2\n")
                .arg(QString::fromLatin1(command.name).leftJustified(16), command.summary);
  }
  text += QStringLiteral(
      "\nRun 'posterctl COMMAND --help' for a command's options.\n"
      "Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.\n");
  return text;
}

}  // namespace

QString Context::DownloadFolder() const {
  if (!downloadsOption.isEmpty()) return QDir::cleanPath(QDir(downloadsOption).absolutePath());
  // As the window finds it at start-up, and made when the game's folder is there.
  const DownloadFolderFound found = FindDownloadFolder(*FindPlayersGameSystem());
  if (!found.downloadFolder.isEmpty() && platform::CreateFolderLevel(found.downloadFolder)) {
    return found.downloadFolder;
  }
  err << QCoreApplication::translate("posterctl",
                                     "posterctl: the game's Downloads folder %1 is not there "
                                     "(see 'posterctl where'); give it with --downloads DIR.\n")
             .arg(found.downloadFolder.isEmpty() ? found.composedPath
                                                 : QDir::toNativeSeparators(found.downloadFolder));
  err.flush();
  return {};
}

int Run(const QStringList& arguments) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  const std::vector<Command> commands = AllCommands();

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Makes and manages the game's posters."));
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption downloads(QStringLiteral("downloads"),
                                     QStringLiteral("The game's Downloads folder."),
                                     QStringLiteral("DIR"));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  parser.addOption(downloads);
  parser.addOption(help);
  parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do."));
  if (!parser.parse(arguments)) {
    err << "posterctl: " << parser.errorText() << "\n\n" << Usage(commands);
    return kUsage;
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
    commandParser.setApplicationDescription(QString::fromLatin1(command.summary));
    commandParser.addOption(help);
    command.declare(commandParser);
    if (!commandParser.parse(positional)) {
      err << "posterctl " << name << ": " << commandParser.errorText() << '\n';
      return kUsage;
    }
    if (commandParser.isSet(help) || parser.isSet(help)) {
      // QCommandLineParser names the program by its path; show the command instead.
      const QString text = commandParser.helpText();
      const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
      out << "Usage: posterctl [--downloads DIR] " << name << ' '
          << firstLine.mid(firstLine.indexOf(QLatin1String("[options]"))) << '\n'
          << text.section(QLatin1Char('\n'), 1);
      return kDone;
    }
    const Context context{QCoreApplication::applicationDirPath(), parser.value(downloads), out,
                          err};
    const int code = command.run(context, commandParser);
    out.flush();
    err.flush();
    return code;
  }
  err << "posterctl: unknown command '" << name << "'\n\n" << Usage(commands);
  return kUsage;
}

}  // namespace velvane::cli
