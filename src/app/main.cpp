#include <QApplication>

#include "app/Artwork.h"
#include "app/Form1.h"
#include "app/MessageBoxPrompter.h"
#include "app/OpenFileDialog.h"
#include "app/ShellOpener.h"
#include "picture/PictureFitting.h"
#include "picture/PictureReader.h"
#include "settings/PrefixSearch.h"
#include "settings/SettingsStore.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velvane-posters"));
  QApplication::setWindowIcon(QIcon(velvane::artwork::kIcon));

  const QString appFolder = QCoreApplication::applicationDirPath();
  velvane::SettingsStore settings;
  const std::unique_ptr<velvane::GameSystem> game = velvane::FindPlayersGameSystem();
  velvane::MessageBoxPrompter prompter;
  velvane::CommonDialog fileDialog;
  velvane::DesktopShell shell;

  velvane::Form1Context context;
  context.appFolder = appFolder;
  context.settings = &settings;
  context.game = game.get();
  context.prompter = &prompter;
  context.fileDialog = &fileDialog;
  context.shell = &shell;
  context.measure = velvane::MeasurePicture;
  context.fit = velvane::FitPictureFile;
  context.webSite = QStringLiteral(VELVANE_WEB_SITE);

  velvane::Form1 form1(context);
  form1.show();
  return app.exec();
}
