#pragma once

#include <QString>

namespace velvane {

// Why a poster file name cannot be used, or an empty text when it can. A name is refused
// when it would leave the posters folder or when Windows would refuse it (the game's own
// platform, and the same folder may be shared with it through Wine): the characters
// \ / : * ? " < > |, control characters, a trailing dot or space, and the device names
// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 (with any extension).
QString RefusedFileNameReason(const QString& fileName);

}  // namespace velvane
