#include <QApplication>
#include <QFileInfo>

#include "app/Artwork.h"
#include "app/Form1.h"
#include "app/MessageBoxPrompter.h"
#include "app/OpenFileDialog.h"
#include "app/ShellOpener.h"
#include "common/AppFiles.h"
#include "picture/PictureReader.h"
#include "settings/SettingsStore.h"

namespace {

// Stands in for the core's start-up until it is wired in.
velvane::LoadedState InterimStartUp(const QString& appFolder, velvane::SettingsStore& settings) {
  using namespace velvane;
  LoadedState state;
  state.sourceBitmapPath =
      settings.GetSetting(setting::kApplication, setting::kSection, setting::kSourceBitmapPath, {});
  const QString working = AppFilePath(appFolder, appfile::kWorkingBitmap);
  if (QFileInfo(working).isFile()) state.previewPath = working;
  for (int n = 1; n <= 10; ++n) {
    state.funItems << QString::number(n);
    state.roomItems << QString::number(n);
    state.slotItems << QString::number(n).rightJustified(2, QLatin1Char('0'));
  }
  return state;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velvane-posters"));
  QApplication::setWindowIcon(QIcon(velvane::artwork::kIcon));

  const QString appFolder = QCoreApplication::applicationDirPath();
  velvane::SettingsStore settings;
  velvane::MessageBoxPrompter prompter;
  velvane::CommonDialog fileDialog;
  velvane::DesktopShell shell;

  velvane::Form1Context context;
  context.appFolder = appFolder;
  context.settings = &settings;
  context.prompter = &prompter;
  context.fileDialog = &fileDialog;
  context.shell = &shell;
  context.measure = velvane::MeasurePicture;
  context.webSite = QStringLiteral(VELVANE_WEB_SITE);
  context.startUp = [&] { return InterimStartUp(appFolder, settings); };

  velvane::Form1 form1(context);
  form1.show();
  return app.exec();
}
