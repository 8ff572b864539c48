#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace velvane::platform {

// Where the player's values live on Windows, under HKEY_CURRENT_USER: the classic per-user
// settings branch, one key per application and section, one string value per setting.
inline const QString kUserSettingsKey = QStringLiteral("Software\\VB and VBA Program Settings");

// The environment variable that moves the whole store elsewhere (a key path under
// HKEY_CURRENT_USER on Windows, a folder elsewhere), so test runs of the programs never
// read or write a player's own values.
inline const char kSettingsRootVariable[] = "VELVANE_SETTINGS_ROOT";

// The player's own per-user store of one application's settings, read and written as
// "<section>/<key>". Nothing else is searched: no machine-wide or shared fallbacks, so a
// value is either the player's or absent. `root` replaces the place where the applications
// live (as kSettingsRootVariable does); empty means the player's own.
std::unique_ptr<QSettings> OpenUserSettings(const QString& application, const QString& root = {});

}  // namespace velvane::platform
