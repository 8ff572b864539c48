#pragma once

#include <QString>

#include "base/Result.h"

namespace velvane {

// Where the working files ("wfx1.bmp", "wfx1.dds", the scratch package) live and the
// converter runs. A copied, writable application folder keeps them beside the programs; an
// installed one, which the player cannot write, sends them to the player's own data folder
// (~/.local/share/velvane-posters on Linux, %LOCALAPPDATA%\velvane-posters on Windows), under
// the same names. The template and the help page are read from the application folder either
// way. Fails when neither folder can hold them.
struct WorkingFolder {
  QString path;
  QString reason;  // why this folder, for the player to read
};

Result<WorkingFolder> FindWorkingFolder(const QString& appFolder);

namespace workingtext {
// Why the working files are not kept in the application folder `appFolder`: the reason
// FindWorkingFolder gives for the player's own data folder, and what follows its failure.
QString AppFolderNotWritable(const QString& appFolder);
}  // namespace workingtext

// True when a file can be created in `folder` (tried, not guessed from its permissions: a
// read-only mount or an access list says no where the mode bits say yes).
bool FolderIsWritable(const QString& folder);

// The player's own data folder for the working files.
QString UserWorkingFolder();

}  // namespace velvane
