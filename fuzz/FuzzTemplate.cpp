// The template and package reader: the check the import runs on the template and on the
// converter's texture, the description posterctl prints, and the package index under them.
#include "FuzzSupport.h"
#include "poster/PackageIndex.h"
#include "poster/TemplateCheck.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  CheckTemplate(bytes);
  DescribeTemplate(bytes);
  CheckTexture(bytes);
  const PackageIndex index = ReadPackageIndex(bytes);
  for (int entry = 0; entry < index.entries.size() && entry < 64; ++entry) {
    ResourceLabel(index, entry);
  }
  return 0;
}
