// Reading poster file names and list entries, and the promise that ties them: a name made
// from a name and a slot reads back as that name and slot, and its list entry leads back to
// the same file.
#include "FuzzSupport.h"
#include "collection/FileNameRules.h"
#include "collection/ManagerEntryText.h"
#include "collection/PosterFileNames.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
  RefusedFileNameReason(text);
  if (const auto poster = ReadPosterFileName(text)) {
    fuzz::Require(poster->slot.size() == 2 && poster->slot >= QStringLiteral("01") &&
                  poster->slot <= QStringLiteral("10"));
    fuzz::Require(poster->name.size() == text.size() - (poster->enabled ? 15 : 16));
    const QString entry = SlotListItem(poster->slot, poster->name);
    fuzz::Require(SlotFromListItem(entry) == poster->slot);
    fuzz::Require(NameFromListItem(entry) == poster->name);
    const QString made = PosterFileName(poster->name, poster->slot);
    fuzz::Require(
        made.compare(poster->enabled ? text : EnabledFileName(text), Qt::CaseInsensitive) == 0);
  }
  SlotFromListItem(text);
  NameFromListItem(text);
  const QString made = PosterFileName(text, QStringLiteral("07"));
  const auto read = ReadPosterFileName(made);
  fuzz::Require(read && read->name == text && read->slot == QStringLiteral("07") && read->enabled);
  fuzz::Require(EnabledFileName(DisabledFileName(made)) == made);
  return 0;
}
