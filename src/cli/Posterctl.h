#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

namespace velvane::cli {

// posterctl's exit codes.
enum Exit : int { kDone = 0, kFailed = 1, kUsage = 2, kDeclined = 3 };

// What every command gets: the application folder, the streams, and the download folder
// as the command line gives it or as it is found.
struct Context {
  QString appFolder;
  QString downloadsOption;  // --downloads, empty when not given
  QTextStream& out;
  QTextStream& err;
  // The download folder to work on: --downloads, else the folder the player chose, else
  // the one found. Prints why and gives an empty text when there is none; found once, so
  // what it says is said once however often a command asks.
  QString DownloadFolder() const;
  // Where the working files go and the converter runs (FindWorkingFolder); prints why and
  // gives an empty text when there is none.
  QString WorkFolder() const;
  // Finishes or undoes a change to the posters folder that a killed program left half done
  // (FinishCutShortWork), unless another program is changing it, and says what was done.
  void MendCutShortWork(const QString& downloadFolder) const;

  // DownloadFolder's work, and what it found, kept for the command's next question.
  QString LookForDownloadFolder() const;
  mutable std::optional<QString> foundDownloadFolder = std::nullopt;
};

struct Command {
  const char* name;
  const char* summary;
  // Adds the command's own options and positional arguments to the parser.
  void (*declare)(QCommandLineParser& parser);
  int (*run)(const Context& context, const QCommandLineParser& parser);
};

// The commands, each defined in the file of its subject.
std::vector<Command> ImportCommands();     // import, list, delete, export
std::vector<Command> SwitchCommands();     // disable, enable, status, where, use, set-downloads
std::vector<Command> TemplateCommands();   // check-template, check
std::vector<Command> CatalogueCommands();  // refresh-catalogue, share

int Run(const QStringList& arguments);

}  // namespace velvane::cli
