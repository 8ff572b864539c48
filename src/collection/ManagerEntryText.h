#pragma once

#include <QString>

namespace velvane {

// The manager's list entry starts with "Slot-NN" and two spaces: 9 characters.
inline constexpr int kListItemHeadLength = 9;

// "Slot-" + slot + two spaces + poster name.
QString SlotListItem(const QString& slot, const QString& posterName);

// The characters at positions 6 and 7 (1-based) of a list entry.
QString SlotFromListItem(const QString& listItem);

// Everything from position 10 (1-based) on: the entry "Slot-03   Sunset" (three spaces)
// gives " Sunset".
QString NameFromListItem(const QString& listItem);

}  // namespace velvane
