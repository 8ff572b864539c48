#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/Artwork.h"
#include "app/DownloadFolderDialog.h"
#include "app/Form1.h"
#include "app/GameChoiceDialog.h"
#include "app/MessageBoxPrompter.h"
#include "app/OpenFileDialog.h"
#include "app/ShellOpener.h"
#include "games/PlayersGames.h"
#include "i18n/Language.h"
#include "picture/PictureFitting.h"
#include "picture/PictureReader.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"

namespace {

// The player's language, installed before any text is made. A --language this build does not
// speak leaves the window in English.
QString SpeakPlayersLanguage(const velvane::SettingsStore& settings) {
  velvane::LanguagePick language =
      velvane::PickPlayersLanguage(QCoreApplication::arguments(), settings);
  if (!language.unknownOverride.isEmpty()) language.language = velvane::language::kEnglish;
  velvane::InstallTranslators(language.language, QCoreApplication::applicationDirPath());
  return language.language;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before the window's application starts, so they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("velvane-posters %s\n", VELVANE_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      const QCoreApplication core(argc, argv);
      SpeakPlayersLanguage(velvane::SettingsStore());
      //: The window program's --help. Keep the program's name and the options as they are.
      const QString help = QCoreApplication::translate(
          "velvane-posters",
          "Usage: velvane-posters [--language CODE] [--version] [--help]\n"
          "Opens the window that turns a 256 x 512 picture into a poster for the game.\n"
          "  --language CODE  Speaks this language (en, de, fr, ...) in place of the system's.\n"
          "  --version        Shows the version.\n"
          "  --help           Shows this help.\n");
      std::fputs(help.toLocal8Bit().constData(), stdout);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velvane-posters"));
  // Wayland desktops match the window to its desktop entry (and icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.velvane.Posters"));
  QApplication::setWindowIcon(QIcon(velvane::artwork::kIcon));

  const QString appFolder = QCoreApplication::applicationDirPath();
  velvane::SettingsStore settings;
  const QString language = SpeakPlayersLanguage(settings);
  const velvane::GameSearch games = velvane::SearchPlayersGames();
  velvane::MessageBoxPrompter prompter;
  velvane::CommonDialog fileDialog;
  velvane::DesktopShell shell;
  velvane::DownloadFolderDialog downloadQuestion;
  velvane::GameChoiceDialog gameQuestion;
  const velvane::WorkingFolder work = velvane::FindWorkingFolder(appFolder);
  if (!work.error.isEmpty()) prompter.Inform(work.error, velvane::Prompter::Icon::Stop);

  velvane::Form1Context context;
  context.appFolder = appFolder;
  context.workFolder = work.path;
  context.settings = &settings;
  context.game = games.first.get();
  context.prompter = &prompter;
  context.fileDialog = &fileDialog;
  context.shell = &shell;
  context.measure = velvane::MeasurePicture;
  context.fit = velvane::FitPictureFile;
  context.webSite = QStringLiteral(VELVANE_WEB_SITE);
  context.language = language;
  context.downloadQuestion = &downloadQuestion;
  context.games = &games.games;
  context.gameQuestion = &gameQuestion;

  velvane::Form1 form1(context);
  form1.show();
  return app.exec();
}
