#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "base/Result.h"
#include "settings/SettingsKeys.h"

class QSettings;

namespace velvane {

// A per-user store looked up by application, section and key. On Windows it is the
// registry branch HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>, where
// values a player already has are kept; elsewhere one INI file per application in the
// user's configuration folder. Tests point it at a folder of their own.
class SettingsStore {
 public:
  // The player's own store.
  SettingsStore();
  // A store of INI files under `folder`, whatever the platform.
  explicit SettingsStore(const QString& folder);
  ~SettingsStore();

  QString GetSetting(const QString& application, const QString& section, const QString& key,
                     const QString& defaultValue) const;
  // Fails, naming the setting and where it is kept, when the value could not be stored.
  Result<void> SaveSetting(const QString& application, const QString& section, const QString& key,
                           const QString& value);

  struct Value {
    QString section;
    QString key;
    QString value;
  };
  // Stores values that belong together in one write, so that a failure leaves the earlier
  // values together (the INI file is replaced whole). Fails as SaveSetting does.
  Result<void> SaveSettings(const QString& application, const QList<Value>& values);

 private:
  std::unique_ptr<QSettings> Open(const QString& application) const;
  QString folder_;  // empty: the platform's own store
};

}  // namespace velvane
