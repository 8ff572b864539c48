// The game's file of catalogue pictures, which a replace rewrites: whatever the bytes, a
// file that reads is rewritten without exactly the pictures asked for, every other resource
// kept byte for byte, and the result reads as sound; a file that does not read is refused.
#include "FuzzSupport.h"
#include "package/CatalogueCache.h"
#include "package/PackageIndex.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  const Result<QVector<quint32>> contents = ReadCatalogueCache(bytes);
  // Every other picture the file holds is asked for, so both kinds of entry are met.
  QSet<quint32> asked;
  for (int i = 0; contents && i < contents->size(); i += 2) asked << (*contents)[i];
  const Result<CacheEdit> edit = RemoveCatalogueThumbnails(bytes, asked);
  fuzz::Require(contents.ok() == edit.ok());
  if (!edit || edit->removed == 0) {
    fuzz::Require(!edit || edit->bytes.isEmpty());
    return 0;
  }
  // The edit read the file, so its index reads.
  const PackageIndex before = ReadPackageIndex(bytes).value();
  const Result<PackageIndex> afterRead = ReadPackageIndex(edit->bytes);
  fuzz::Require(afterRead && afterRead->problems.isEmpty());
  const PackageIndex& after = *afterRead;
  int k = 0;
  for (const PackageEntry& e : before.entries) {
    if (e.type == thumbnails::kTypeBuyThumbnail && asked.contains(e.instance)) continue;
    fuzz::Require(k < after.entries.size());
    const PackageEntry& f = after.entries[k++];
    fuzz::Require(e.type == f.type && e.group == f.group && e.instance == f.instance &&
                  e.resourceId == f.resourceId);
    if (e.type != 0xE86B1EEF) {
      fuzz::Require(bytes.mid(e.offset, e.size) == edit->bytes.mid(f.offset, f.size));
    }
  }
  fuzz::Require(k == after.entries.size());
  fuzz::Require(before.entries.size() - after.entries.size() == edit->removed);
  return 0;
}
