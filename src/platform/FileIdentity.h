#pragma once

#include <QString>

namespace velvane::platform {

// True when both paths name one and the same existing file. Compares the file system's own
// identity of the files, not their spelling: on Windows "sunset.slot03.package" and
// "Sunset.slot03.package" are one file, and so are two names of a hard-linked file.
bool SameFile(const QString& a, const QString& b);

// False only when the file system says the paths name two different existing files. When
// the identity of either cannot be read (a file gone, a path the system refuses), it cannot
// tell, and says they may be one: a guard before a delete keeps the file then.
bool MightBeSameFile(const QString& a, const QString& b);

// True when both texts name one folder: the same existing folder, or the same path.
bool SameFolder(const QString& a, const QString& b);

}  // namespace velvane::platform
