// Taking poster file names and list entries apart, and the promise that ties them: a name
// made from a name and a two-character slot gives that name and slot back, and its list
// entry leads back to the same file.
#include "FuzzSupport.h"
#include "common/PosterNames.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
  RefusedFileNameReason(text);
  if (CanTakeApart(text)) {
    const QString slot = SlotFromFileName(text);
    const QString name = NameFromFileName(text);
    fuzz::Require(slot.size() == 2);
    fuzz::Require(name.size() == text.size() - 15);
    const QString entry = SlotListItem(slot, name);
    fuzz::Require(SlotFromListItem(entry) == slot);
    fuzz::Require(NameFromListItem(entry) == name);
    if (text.endsWith(QStringLiteral(".package")) && text.mid(text.size() - 15, 5) == ".slot") {
      fuzz::Require(PosterFileName(name, slot) == text);
      fuzz::Require(EnabledFileName(DisabledFileName(text)) == text);
    }
  }
  SlotFromListItem(text);
  NameFromListItem(text);
  const QString made = PosterFileName(text, QStringLiteral("07"));
  fuzz::Require(CanTakeApart(made) && NameFromFileName(made) == text &&
                SlotFromFileName(made) == QStringLiteral("07"));
  return 0;
}
