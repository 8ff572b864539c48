/*
 * Builds poster file names from a name and a slot, and swaps their extension between the enabled
 * and the switched-off form. It also reads names back: ReadPosterFileName undoes PosterFileName
 * for either extension.
 */
#include "collection/PosterFileNames.h"

#include <QRegularExpression>

namespace velvane {
namespace {

const QString kSlotMarker = QStringLiteral(".slot");
constexpr int kSlotLength = 2;

}  // namespace

std::optional<QString> SlotFromTypedText(const QString& typed) {
  // Applied to the trimmed text. "4" and "04" capture "4", and "010" captures "10"; "0", "11" and
  // "4a" give nothing.
  static const QRegularExpression kSlot(QStringLiteral("^0?([1-9]|10)$"));
  const QRegularExpressionMatch match = kSlot.match(typed.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  // Pads a one-digit capture to two: "4" becomes "04", and "10" stays as it is.
  return match.captured(1).rightJustified(kSlotLength, u'0');
}

QString PosterFileName(const QString& posterName, const QString& slot) {
  return posterName + kSlotMarker + slot + kEnabledExtension;
}

QString DisabledFileName(const QString& enabledFileName) {
  // Example: "Sun.slot03.package" (18 characters) keeps its first 10, "Sun.slot03", and gains
  // ".disabled".
  return enabledFileName.left(enabledFileName.size() - kEnabledExtension.size()) +
         kDisabledExtension;
}

QString EnabledFileName(const QString& disabledFileName) {
  return disabledFileName.left(disabledFileName.size() - kDisabledExtension.size()) +
         kEnabledExtension;
}

std::optional<PosterFileParts> ReadPosterFileName(const QString& fileName) {
  // The greedy name group takes the last ".slotNN": "A.slot01.slot02.package" reads as name
  // "A.slot01", slot "02". \z ends at the true end of the text, so a trailing line break fails the
  // match.
  static const QRegularExpression kScheme(
      QStringLiteral("^(.*)\\.slot(0[1-9]|10)\\.(package|disabled)\\z"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = kScheme.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  return PosterFileParts{
      match.captured(1), match.captured(2),
      match.captured(3).compare(QLatin1String("package"), Qt::CaseInsensitive) == 0};
}

}  // namespace velvane
