#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace velvane {

// The package keeps the price in two bytes and each rating in one, where the game reads a
// rating from 1 to 10: the ranges the price box and the rating boxes take.
inline constexpr int kMaxPrice = 65535;
inline constexpr int kMinRating = 1;
inline constexpr int kMaxRating = 10;

// The number a typed price or rating stands for: the whole text, blanks around it allowed,
// is one whole number written the way `locale` writes numbers, its thousands separator
// included in its proper places ("1,500" in English, "1.500" in German, "1 500" in French).
// A text that is a fraction in that locale ("1,500" in German is 1.5) is no whole number.
// Nothing for any other text or a number outside the range.
std::optional<int> PriceFromText(const QString& text, const QLocale& locale = QLocale());
std::optional<int> RatingFromText(const QString& text, const QLocale& locale = QLocale());

// What the player is told when a box holds something else: the box's label, what it takes
// and what it held.
QString WrongNumberReason(const QString& box, int low, int high, const QString& typed);

}  // namespace velvane
