/*
 * Reads and writes per-user text settings through a QSettings opened afresh for each call. When
 * folder_ is set, that is an INI file named after the application inside it; otherwise it is the
 * platform store that OpenUserSettings returns. Keys are stored as "section/key". Writes are
 * synced before returning, and a failure comes back naming the keys and the file.
 */
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "platform/UserSettings.h"

namespace velvane {

SettingsStore::SettingsStore() = default;
SettingsStore::SettingsStore(const QString& folder) : folder_(folder) {}
SettingsStore::~SettingsStore() = default;

std::unique_ptr<QSettings> SettingsStore::Open(const QString& application) const {
  if (!folder_.isEmpty()) {
    return std::make_unique<QSettings>(QDir(folder_).filePath(application + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
  }
  return platform::OpenUserSettings(application);
}

QString SettingsStore::GetSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultValue) const {
  auto settings = Open(application);
  // A key that was never stored yields an invalid QVariant, so the default is returned; a stored
  // empty string is valid and comes back empty.
  const QVariant value = settings->value(section + QLatin1Char('/') + key);
  return value.isValid() ? value.toString() : defaultValue;
}

Result<void> SettingsStore::SaveSetting(const QString& application, const QString& section,
                                        const QString& key, const QString& value) {
  // One value goes through SaveSettings, so both report a failure in the same way.
  return SaveSettings(application, {{section, key, value}});
}

Result<void> SettingsStore::SaveSettings(const QString& application, const QList<Value>& values) {
  auto settings = Open(application);
  QStringList keys;
  for (const Value& v : values) {
    settings->setValue(v.section + QLatin1Char('/') + v.key, v.value);
    keys << v.key;
  }
  // Syncing now lets status() show whether the write succeeded before the result is returned.
  settings->sync();
  if (settings->status() != QSettings::NoError) {
    return Failure{
        QCoreApplication::translate("SettingsStore", "Cannot store the setting %1 in %2.")
            .arg(keys.join(QStringLiteral(", ")), QDir::toNativeSeparators(settings->fileName()))};
  }
  return {};
}

}  // namespace velvane
