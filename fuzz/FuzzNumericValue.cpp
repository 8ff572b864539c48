// The numeric value of a text, as the slot number and the stored posters switch read it.
#include "FuzzSupport.h"
#include "common/NumericValue.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
  const double value = NumericValue(text);
  ByteFromNumber(value);
  if (const auto whole = WholeNumberFromText(text)) {
    fuzz::Require(static_cast<double>(*whole) == NumericValue(QString::number(*whole)));
  }
  return 0;
}
