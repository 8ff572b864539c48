#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/Artwork.h"
#include "app/DownloadFolderDialog.h"
#include "app/GameChoiceDialog.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompter.h"
#include "app/OpenFileDialog.h"
#include "app/ShellOpener.h"
#include "app/WindowHandoff.h"
#include "common/PictureHandoff.h"
#include "games/PlayersGames.h"
#include "i18n/Language.h"
#include "picture/PictureFitting.h"
#include "picture/PictureReader.h"
#include "platform/WindowHandoff.h"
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
      //: The window program's --help, after its list of options. Keep the program's name as it
      //: is; PICTURE stands for a picture file the player names.
      const QString picture = QCoreApplication::translate(
          "velvane-posters",
          "velvane-posters PICTURE opens the window with that picture chosen, as Browse does; "
          "while a window is open, it takes the picture.\n");
      std::fputs((help + picture).toLocal8Bit().constData(), stdout);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velvane-posters"));
  // Wayland desktops match the window to its desktop entry (and icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.velvane.Posters"));
  QApplication::setWindowIcon(QIcon(velvane::artwork::kIcon));

  // A picture opened from the file manager while a window is open goes to that window.
  const QString picture =
      velvane::PictureArgument(QCoreApplication::arguments(), QDir::currentPath());
  velvane::WindowHandoff handoff(velvane::platform::WindowHandoffName());
  if (!picture.isEmpty() && handoff.HandOver(picture)) return 0;
  // Two starts at once: the one that did not get to listen hands its picture to the other.
  if (!handoff.Listen() && !picture.isEmpty() && handoff.HandOver(picture)) return 0;

  const QString appFolder = QCoreApplication::applicationDirPath();
  velvane::SettingsStore settings;
  const QString language = SpeakPlayersLanguage(settings);
  const velvane::GameSearch games = velvane::SearchPlayersGames();
  velvane::MessageBoxPrompter prompter;
  velvane::CommonDialog fileDialog;
  velvane::DesktopShell shell;
  velvane::DownloadFolderDialog downloadQuestion;
  velvane::GameChoiceDialog gameQuestion;
  const velvane::Result<velvane::WorkingFolder> work = velvane::FindWorkingFolder(appFolder);
  if (!work) prompter.Inform(work.error(), velvane::Prompter::Icon::Stop);

  velvane::MainWindowContext context;
  context.appFolder = appFolder;
  context.workFolder = work ? work->path : QString();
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
  context.languages = velvane::AvailableLanguages();

  velvane::MainWindow mainWindow(context);
  mainWindow.show();
  QObject::connect(&handoff, &velvane::WindowHandoff::pictureArrived, &mainWindow,
                   &velvane::MainWindow::OpenPicture, Qt::QueuedConnection);
  // Taken once the window is up, after what start-up has to say.
  if (!picture.isEmpty())
    QTimer::singleShot(0, &mainWindow, [&mainWindow, picture] { mainWindow.OpenPicture(picture); });
  return app.exec();
}
