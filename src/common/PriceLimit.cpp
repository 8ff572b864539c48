/*
 * Caps a price text at the two-byte limit by offering its replacement.
 */
#include "common/PriceLimit.h"

#include "common/NumericValue.h"

namespace velvane {

std::optional<QString> PriceReplacement(const QString& text) {
  if (NumericValue(text) > kMaxPrice) return kMaxPriceText;
  return std::nullopt;
}

}  // namespace velvane
