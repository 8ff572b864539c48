#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace velvane::platform {

// The player's own per-user store of one application's settings, read and written as
// "<section>/<key>". Nothing else is searched: no machine-wide or shared fallbacks, so a
// value is either the player's or absent.
std::unique_ptr<QSettings> OpenUserSettings(const QString& application);

}  // namespace velvane::platform
