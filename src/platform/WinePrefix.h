#pragma once

#include <QString>
#include <QStringList>

#include "platform/FolderMatch.h"
#include "platform/Registry.h"

namespace velvane::platform {

// A Wine prefix: the folder holding a Windows program's registry files (system.reg for
// HKEY_LOCAL_MACHINE, user.reg for HKEY_CURRENT_USER) and its drives (dosdevices/c: and the
// like, links to real folders). Proton and Lutris keep one prefix per game.

// True when `folder` holds system.reg, user.reg and dosdevices.
bool IsWinePrefix(const QString& folder);

// The registry as programs in the prefix see it, read from the files without running Wine.
// Under HKEY_LOCAL_MACHINE\Software the 32-bit view (Software\Wow6432Node, where a 32-bit
// installer writes in a 64-bit prefix) is looked at first, then the key itself.
// HKEY_CURRENT_USER is not redirected. The files are read afresh at every call; Wine saves
// them every half minute or so while it runs.
class WinePrefixRegistry final : public RegistryReader {
 public:
  explicit WinePrefixRegistry(const QString& prefix) : prefix_(prefix) {}

  QString ReadRegistryString(RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override;

  // True when the key exists in either view, as a section of its own or through a key below.
  bool HasKey(RegistryRoot root, const QString& keyPath) const;

 private:
  QString prefix_;
};

// The real folder that a Windows path names inside the prefix: the drive letter goes through
// the link dosdevices/<letter>: (a path without a drive is on c:), and each folder below it
// is matched without regard to case (MatchFolders). ".." and "." are applied to the path as
// Windows does. Gives an empty path, with a note, when the path has no real folder: a drive
// the prefix does not link, or a network path.
MatchedPath MapWindowsPath(const QString& prefix, const QString& windowsPath,
                           const QStringList& preferredNames = {});

// The Windows path by which programs in the prefix name `folder`, a folder of this machine:
// the drive whose link (dosdevices/<letter>:) leads closest above it, so a folder in the
// prefix's drive_c is C:\... and not Z:\... through the link to the root. Empty when no
// drive of the prefix leads to it.
QString WindowsPathInPrefix(const QString& prefix, const QString& folder);

// The folders of a Windows path below its drive, with "." and ".." applied; both slashes
// separate. `drive` gets the lower-case drive letter, or nothing when the path has none.
QStringList WindowsPathComponents(const QString& windowsPath, QChar* drive);

}  // namespace velvane::platform
