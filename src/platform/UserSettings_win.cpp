#include <QSettings>
#include <QtGlobal>

#include "platform/UserSettings.h"

namespace velvane::platform {

// The classic per-user settings branch, so a player's existing values are read and kept.
// QSettings writes a QString as a plain string value (REG_SZ) there, as the classic
// functions do.
std::unique_ptr<QSettings> OpenUserSettings(const QString& application, const QString& root) {
  QString base = root.isEmpty() ? qEnvironmentVariable(kSettingsRootVariable) : root;
  if (base.isEmpty()) base = kUserSettingsKey;
  return std::make_unique<QSettings>(
      QStringLiteral("HKEY_CURRENT_USER\\") + base + QLatin1Char('\\') + application,
      QSettings::NativeFormat);
}

}  // namespace velvane::platform
