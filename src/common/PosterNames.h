#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velvane {

// The posters folder is the catalogue of imported posters: one file per poster, its name
// carrying the poster's name and its slot. An enabled file is "<name>.slot<NN>.package"
// (the game loads it); a switched-off one is "<name>.slot<NN>.disabled" (the game ignores
// it). A slot is the two characters "01" to "10". Dots and spaces inside the poster name do
// no harm: the slot is the two digits between ".slot" and the extension at the name's end.

// The manager's list entry starts with "Slot-NN" and two spaces: 9 characters.
inline constexpr int kListItemHeadLength = 9;

// The slot a typed text stands for: a whole number from 1 to 10, with or without its leading
// zero, blanks around it ignored ("4", "04" and " 4 " are all slot "04"). Nothing for any
// other text: a slot of another form would write a file name that is taken apart into some
// other slot.
std::optional<QString> SlotFromTypedText(const QString& typed);

// download folder + separator + "Velvane Posters" + separator (the platform's separator).
QString PostersFolder(const QString& downloadFolder);

// poster name + ".slot" + slot + ".package"
QString PosterFileName(const QString& posterName, const QString& slot);

// The first Len - 8 characters + ".disabled"; the extension itself is not looked at.
QString DisabledFileName(const QString& enabledFileName);

// The first Len - 9 characters + ".package".
QString EnabledFileName(const QString& disabledFileName);

// A poster file's name read by the scheme: "<name>.slotNN.package" (on) or
// "<name>.slotNN.disabled" (switched off), NN from "01" to "10", ".slot" and the extension in
// any letter case (Windows ignores it). This is the one reading every part uses to find a
// slot's posters: a file named otherwise ("My.Poster03.package", "Sofa.slot11.package",
// "Sunset.slot03.package.backup") is no poster of ours and is never replaced, listed or
// deleted as one.
struct PosterFileParts {
  QString name;  // everything before ".slotNN"
  QString slot;  // "01" to "10"
  bool enabled = true;
};
std::optional<PosterFileParts> ReadPosterFileName(const QString& fileName);

// "Slot-" + slot + two spaces + poster name.
QString SlotListItem(const QString& slot, const QString& posterName);

// The characters at positions 6 and 7 (1-based) of a list entry.
QString SlotFromListItem(const QString& listItem);

// Everything from position 10 (1-based) on: the entry "Slot-03   Sunset" (three spaces)
// gives " Sunset".
QString NameFromListItem(const QString& listItem);

enum class PosterKind { Enabled, Disabled };

// The bare names of the poster files of one kind ("*.package" or "*.disabled", letter case
// ignored; ordinary files only), taken when the scan starts, in the file system's order
// and unsorted. The caller may rename or delete each file as it goes. A missing folder
// gives an empty list. Every file of the kind is included, whatever its name: the switch
// renames them all; the users that look for a slot's posters read each name with
// ReadPosterFileName.
QStringList ScanPosters(const QString& downloadFolder, PosterKind kind);

}  // namespace velvane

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
