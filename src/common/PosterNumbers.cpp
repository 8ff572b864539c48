#include "common/PosterNumbers.h"

#include <QCoreApplication>

namespace velvane {
namespace {

std::optional<int> WholeNumberIn(const QString& text, int low, int high, const QLocale& locale) {
  // The locale's own reading checks where its separators stand, so "15,00" is no number
  // in English and "1,500" no whole number in German.
  bool ok = false;
  const uint value = locale.toUInt(text.trimmed(), &ok);
  if (!ok || value < static_cast<uint>(low) || value > static_cast<uint>(high)) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::optional<int> PriceFromText(const QString& text, const QLocale& locale) {
  return WholeNumberIn(text, 0, kMaxPrice, locale);
}

std::optional<int> RatingFromText(const QString& text, const QLocale& locale) {
  return WholeNumberIn(text, kMinRating, kMaxRating, locale);
}

QString WrongNumberReason(const QString& box, int low, int high, const QString& typed) {
  //: %1 is the box's label in the main window (Price, Rating Fun, Rating Room).
  const QString range = QCoreApplication::translate("PosterNumbers",
                                                    "The %1 box takes a whole number from %2 "
                                                    "to %3")
                            .arg(box)
                            .arg(low)
                            .arg(high);
  if (typed.trimmed().isEmpty()) {
    //: %1 is the sentence above ("The Price box takes a whole number from 0 to 65535").
    return QCoreApplication::translate("PosterNumbers", "%1; it is empty.").arg(range);
  }
  //: %1 is the sentence above, %2 what the player typed.
  return QCoreApplication::translate("PosterNumbers", "%1, not \"%2\".").arg(range, typed);
}

}  // namespace velvane
