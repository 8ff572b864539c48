#pragma once

#include <QString>
#include <functional>

class QComboBox;

namespace velvane {

// Makes the slot box's drop-down list say what is in each slot: each item shows its slot
// and the poster(s) there, switched-off ones marked ("03  Dune", "04", "05  Moon (off)"),
// read from the posters folder each time the list opens. The items themselves stay the two
// digits, so the box's text, and with it the import, is unchanged.
void ShowSlotContentsInList(QComboBox* slotBox, std::function<QString()> downloadFolder);

// The role holding an item's shown text while the list is open.
inline constexpr int kSlotContentsRole = Qt::UserRole + 21;

}  // namespace velvane
