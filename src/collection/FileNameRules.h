#pragma once

#include <QString>

namespace velvane {

// Why a poster file name cannot be used, or an empty text when it can. A name is refused
// when it would leave the posters folder or when Windows would refuse it (the game's own
// platform, and the same folder may be shared with it through Wine): the characters
// \ / : * ? " < > |, control characters, a trailing dot or space, and the device names
// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 (with any extension).
QString RefusedFileNameReason(const QString& fileName);

// The longest full path of a poster file that the game opens. It is a program of the days of
// Windows' 260-character limit (MAX_PATH, which counts the closing NUL), so it does not find a
// file whose path is longer, however long a path the file system itself takes.
inline constexpr int kMaxGamePathLength = 259;

// How many characters a poster name may have, so that the poster's full path as the game
// names it (`gameDownloadFolder`, the game's own form of its Downloads folder, then
// "\Velvane Posters\", the name and ".slotNN.package") keeps within kMaxGamePathLength.
// Characters count as Windows counts them, in UTF-16 units. Zero or less when the folder
// alone leaves no room.
int LongestPosterName(const QString& gameDownloadFolder);

// Why the poster name makes a path the game cannot open, saying how many characters the name
// may have there; an empty text when the path is short enough.
QString PosterPathTooLongReason(const QString& gameDownloadFolder, const QString& posterName);

}  // namespace velvane
