// The template and package reader: the check the import runs on the template and on the
// converter's texture, the description posterctl prints, the package index under them, and
// reading a poster back (title, price, ratings, the texture's picture decoded).
#include "FuzzSupport.h"
#include "package/PackageIndex.h"
#include "package/PosterPackage.h"
#include "package/TemplateCheck.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  CheckTemplate(bytes);
  DescribeTemplate(bytes);
  CheckTexture(bytes);
  const Result<PackageIndex> index = ReadPackageIndex(bytes);
  for (int entry = 0; index && entry < index->entries.size() && entry < 64; ++entry) {
    ResourceLabel(*index, entry);
  }
  const PosterFacts facts = ReadPosterPackage(bytes);
  if (!facts.picture.isNull()) {
    fuzz::Require(facts.picture.rgba.size() ==
                  qsizetype{4} * facts.picture.width * facts.picture.height);
  }
  fuzz::Require(facts.complete() || !facts.problem.isEmpty());
  return 0;
}
