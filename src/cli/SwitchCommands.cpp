// posterctl disable, enable, status, where and set-downloads.

#include <QDir>

#include "Posterctl.h"
#include "collection/EnableSwitch.h"
#include "common/PosterNames.h"
#include "settings/ChosenDownloadFolder.h"
#include "settings/DownloadFolder.h"
#include "settings/PrefixSearch.h"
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
  const QString flag = settings.GetSetting(setting::kApplication, setting::kSection,
                                           setting::kPostersEnabled, QStringLiteral("1"));
  // The state the main window starts with: a flag it cannot use leaves the switch checked.
  const int state = CheckStateFromFlag(flag).value_or(1);
  context.out << (state == 0   ? "disabled"
                  : state == 1 ? "enabled"
                               : "grayed")
              << '\n'
              << ScanPosters(downloadFolder, PosterKind::Enabled).size()
              << " enabled poster file(s)\n"
              << ScanPosters(downloadFolder, PosterKind::Disabled).size()
              << " switched-off poster file(s)\n";
  return kDone;
}

// The folder in use first, then why, then the working folder, then how the game's own
// folder was found.
int Where(const Context& context, const QCommandLineParser&) {
  const DownloadFolderFound found = FindDownloadFolder(*FindPlayersGameSystem());
  const DownloadFolderInUse inUse = ResolveDownloadFolder(found, SettingsStore());
  if (!context.downloadsOption.isEmpty()) {
    context.out << QDir::toNativeSeparators(
                       QDir::cleanPath(QDir(context.downloadsOption).absolutePath()))
                << "\nGiven with --downloads. Without it: "
                << QDir::toNativeSeparators(inUse.folder) << '\n';
  } else {
    context.out << QDir::toNativeSeparators(inUse.folder) << '\n';
  }
  context.out << inUse.reason << '\n';
  const WorkingFolder work = FindWorkingFolder(context.appFolder);
  context.out << "Working folder: "
              << (work.path.isEmpty() ? work.error : QDir::toNativeSeparators(work.path)) << '\n'
              << work.reason << '\n'
              << "How the game's settings name the Downloads folder:\n";
  for (const QString& line : found.account) context.out << "  " << line << '\n';
  return inUse.folder.isEmpty() && context.downloadsOption.isEmpty() ? kFailed : kDone;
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
      {"set-downloads", "Remembers DIR as the game's Downloads folder (--clear forgets it).",
       [](QCommandLineParser& p) {
         p.addOption(kClear);
         p.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The Downloads folder."));
       },
       SetDownloads},
  };
}

}  // namespace velvane::cli
