// The posters folder's journal, which a start acts on: whatever the bytes, a journal that
// reads as sound names only files inside the posters folder, and an import's names are the
// scheme's names of its slot; one written reads back the same.
#include "FuzzSupport.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersJournal.h"

using namespace velvane;

namespace {

bool Bare(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const JournalFound found = ParseJournal(fuzz::Bytes(data, size));
  fuzz::Require(!(found.journal && found.damaged));
  if (!found.journal) return 0;
  const PostersJournal& j = *found.journal;
  if (j.action == PostersJournal::Action::Import) {
    const auto poster = ReadPosterFileName(j.poster);
    fuzz::Require(Bare(j.poster) && poster && poster->slot == j.slot);
    fuzz::Require(Bare(j.temporary) && j.temporary.startsWith(j.poster) &&
                  j.temporary.endsWith(QLatin1String(".tmp")));
    for (const QString& name : j.replaces) {
      const auto old = ReadPosterFileName(name);
      fuzz::Require(Bare(name) && old && old->slot == j.slot);
    }
  } else {
    for (const QString& name : j.files) fuzz::Require(Bare(name));
  }
  const JournalFound again = ParseJournal(JournalText(j));
  fuzz::Require(again.journal.has_value());
  // Text that is not valid UTF-16 (a lone surrogate from "\ud800") is written as a
  // replacement character, so only valid text must come back unchanged.
  QStringList all = j.files + j.replaces;
  all << j.poster << j.temporary;
  bool valid = true;
  for (const QString& text : all) valid = valid && QStringView(text).isValidUtf16();
  if (valid) {
    fuzz::Require(again.journal->poster == j.poster && again.journal->temporary == j.temporary &&
                  again.journal->files == j.files && again.journal->replaces == j.replaces);
  }
  return 0;
}
