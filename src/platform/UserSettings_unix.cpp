#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

#include "platform/UserSettings.h"

namespace velvane::platform {

// One INI file per application in the user's configuration folder
// ($XDG_CONFIG_HOME, normally ~/.config): <config>/<application>/<application>.ini.
std::unique_ptr<QSettings> OpenUserSettings(const QString& application, const QString& root) {
  QString config = root.isEmpty() ? qEnvironmentVariable(kSettingsRootVariable) : root;
  if (config.isEmpty()) {
    config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  }
  const QString file =
      QDir(config).filePath(application + QLatin1Char('/') + application + QStringLiteral(".ini"));
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace velvane::platform
