#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/FolderMatch.h"
#include "platform/Registry.h"

namespace velvane {

// The Windows that the game runs in, as far as finding its Downloads folder goes: where its
// registry values come from and which folder of this machine one of its paths names. On
// Windows that is the system itself; on Linux a Wine prefix (or none at all).
class GameSystem {
 public:
  virtual ~GameSystem() = default;

  // As platform::RegistryReader: the value's text and its NUL, or empty text.
  virtual QString ReadRegistryString(platform::RegistryRoot root, const QString& keyPath,
                                     const QString& valueName) const = 0;

  // The folder of this machine that a path of the game's names (empty when none);
  // `preferredNames` decide between folders whose names differ only in letter case.
  virtual platform::MatchedPath RealFolder(const QString& gamePath,
                                           const QStringList& preferredNames) const = 0;

  // The path by which the game names `folder`, a folder of this machine: the folder itself
  // on Windows, its drive path inside a Wine prefix. Empty when the game cannot reach it.
  virtual QString GamePath(const QString& folder) const;

  // How this system was found, one line each: every place looked at and what was there.
  virtual QStringList Account() const = 0;
};

// The system's own registry and paths (Windows).
std::unique_ptr<GameSystem> NativeGameSystem(std::unique_ptr<platform::RegistryReader> registry,
                                             QStringList account);

// A Wine prefix: its registry files and its drives.
std::unique_ptr<GameSystem> WinePrefixGameSystem(const QString& prefix, QStringList account);

// No Windows at all: the documents folder is the user's own, given as a folder of this
// machine, and every other registry value is missing.
std::unique_ptr<GameSystem> DocumentsOnlyGameSystem(const QString& documentsFolder,
                                                    QStringList account);

}  // namespace velvane
