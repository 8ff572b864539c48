// posterctl disable, enable, status and where.

#include <QDir>

#include "Posterctl.h"
#include "collection/EnableSwitch.h"
#include "collection/PosterNames.h"
#include "settings/DownloadFolder.h"
#include "settings/PrefixSearch.h"
#include "settings/SettingsStore.h"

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

int Where(const Context& context, const QCommandLineParser&) {
  const DownloadFolderFound found = FindDownloadFolder(*FindPlayersGameSystem());
  if (!context.downloadsOption.isEmpty()) {
    context.out << QDir::toNativeSeparators(
                       QDir::cleanPath(QDir(context.downloadsOption).absolutePath()))
                << "\nGiven with --downloads. Without it:\n";
  } else {
    context.out << QDir::toNativeSeparators(found.downloadFolder) << '\n';
  }
  for (const QString& line : found.account) context.out << line << '\n';
  return found.downloadFolder.isEmpty() && context.downloadsOption.isEmpty() ? kFailed : kDone;
}

}  // namespace

std::vector<Command> SwitchCommands() {
  return {
      {"disable", "Switches every poster off, so the game ignores them.", NoOptions, Disable},
      {"enable", "Switches the posters on again.", NoOptions, Enable},
      {"status", "Shows the stored switch state and how many posters are on and off.", NoOptions,
       Status},
      {"where", "Shows the game's Downloads folder and how it was found.", NoOptions, Where},
  };
}

}  // namespace velvane::cli
