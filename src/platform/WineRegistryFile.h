#pragma once

#include <QByteArray>
#include <QString>

namespace velvane::platform {

// Reading the text files in which Wine keeps a prefix's registry (system.reg, user.reg),
// without running Wine. Key paths are relative to the file's root ("Software\EA GAMES\X"),
// with backslashes; key and value names are matched without regard to letter case, as the
// registry does. A file whose first line is not "WINE REGISTRY Version 2" holds nothing.

struct RegistryLookup {
  bool keyFound = false;    // a section names the key itself
  bool valueFound = false;  // ... and it holds the value
  // The value's data as text. Text values (quoted, str:, str(2):, str(7):, hex(1), hex(2),
  // hex(7)) end with one NUL, as the registry stores them; other types give their bytes, one
  // character each. Empty when the value is not found.
  QString data;
};

// Looks up one value. The empty value name is the key's default value ("@").
RegistryLookup LookUpRegistryValue(const QByteArray& fileText, const QString& keyPath,
                                   const QString& valueName);

// True when the file holds the key or anything below it. Wine writes no section for a key
// that has sub-keys but no values, so a key can exist only through its descendants.
bool RegistryHasKey(const QByteArray& fileText, const QString& keyPath);

}  // namespace velvane::platform
