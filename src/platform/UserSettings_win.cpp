#include <QSettings>

#include "platform/UserSettings.h"

namespace velvane::platform {

// Where the classic per-user settings functions keep their values, one key per section and
// one string value per setting, so a player's existing values are read and kept.
// QSettings writes a QString as a plain string value there.
std::unique_ptr<QSettings> OpenUserSettings(const QString& application) {
  return std::make_unique<QSettings>(
      QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + application,
      QSettings::NativeFormat);
}

}  // namespace velvane::platform
