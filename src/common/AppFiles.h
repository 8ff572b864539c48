#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace velvane {

// The files that lie in the application folder beside the programs.
namespace appfile {
inline const QString kWorkingBitmap = QStringLiteral("wfx1.bmp");
inline const QString kTexture = QStringLiteral("wfx1.dds");
inline const QString kTemplate = QStringLiteral("templateposter.package");
inline const QString kScratchPackage = QStringLiteral("templateposternuevo.package");
inline const QString kHelpPage = QStringLiteral("tutorial/index.htm");
// The converter; on Windows the executable carries ".exe", which QProcess adds itself.
inline const QString kConverter = QStringLiteral("patcher4");
}  // namespace appfile

// A path inside the application folder, spelled with the platform's separator.
inline QString AppFilePath(const QString& appFolder, const QString& name) {
  return QDir::toNativeSeparators(QDir(appFolder).filePath(name));
}

// The help page in `language` ("de", "pt_BR"): tutorial/<language>/index.htm when the
// application folder has that translation, else the English page.
inline QString HelpPagePath(const QString& appFolder, const QString& language) {
  if (!language.isEmpty()) {
    const QString translated =
        AppFilePath(appFolder, QStringLiteral("tutorial/%1/index.htm").arg(language));
    if (QFileInfo(translated).isFile()) return translated;
  }
  return AppFilePath(appFolder, appfile::kHelpPage);
}

}  // namespace velvane
