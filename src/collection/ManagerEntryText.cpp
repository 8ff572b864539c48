#include "collection/ManagerEntryText.h"

namespace velvane {
namespace {

const QString kListItemPrefix = QStringLiteral("Slot-");
const QString kListItemGap = QStringLiteral("  ");

// Position of the slot inside a list entry: after "Slot-".
constexpr int kListItemSlotStart = 5;
constexpr int kSlotLength = 2;

}  // namespace

QString SlotListItem(const QString& slot, const QString& posterName) {
  return kListItemPrefix + slot + kListItemGap + posterName;
}

QString SlotFromListItem(const QString& listItem) {
  return listItem.mid(kListItemSlotStart, kSlotLength);
}

QString NameFromListItem(const QString& listItem) { return listItem.mid(kListItemHeadLength); }

}  // namespace velvane
