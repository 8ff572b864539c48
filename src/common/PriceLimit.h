#pragma once

#include <QString>
#include <optional>

namespace velvane {

// The package keeps the price in two bytes, so the price field never holds more than this.
inline constexpr double kMaxPrice = 65535;
inline const QString kMaxPriceText = QStringLiteral("65535");

// What the price field must hold instead of `text`: "65535" when the numeric value of the
// text (NumericValue) is above the limit, nothing when the text may stay. A value beyond a
// double's range ("9E999") is above the limit; text that reads as 0 or less stays.
std::optional<QString> PriceReplacement(const QString& text);

}  // namespace velvane
