#include "package/TemplatePatch.h"

#include <array>

#include "common/NumericValue.h"
#include "package/Scenegraph.h"
#include "package/TemplateLayout.h"

namespace velvane {
namespace {

// Characters of Windows-1252's 0x80..0x9F row; zero where the code page has no character.
constexpr std::array<char16_t, 32> kHighRow = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void PutByte(QByteArray& bytes, int position, char value) {
  if (position >= 0 && position < bytes.size()) bytes[position] = value;
}

void PutText(QByteArray& bytes, const layout::Field& field, const QString& text) {
  // A text shorter than its field leaves the rest of the field as the template has it.
  for (int k = 0; k < field.width && k < text.size(); ++k) {
    if (const auto byte = Windows1252Byte(text[k])) PutByte(bytes, field.offset + k, *byte);
  }
}

// Hexadecimal digits of the price in the form the price bytes are cut from: a 32-bit
// whole number in upper case without leading zeros, left-padded to at least four digits.
// A text that is not a number gives "0000". A price above 65535 gives five or more digits;
// the two bytes then take the first two and the last two of them.
QString PriceHexDigits(const QString& priceText) {
  QString hex;
  if (const auto price = WholeNumberFromText(priceText)) {
    hex = QString::number(static_cast<quint32>(*price), 16).toUpper();
  }
  if (hex.size() < 2) hex.prepend(QStringLiteral("000"));
  if (hex.size() < 3) hex.prepend(QStringLiteral("00"));
  if (hex.size() < 4) hex.prepend(QStringLiteral("0"));
  return hex;
}

QString CatalogueText(const QString& text, const layout::Field& field) {
  QByteArray blanks(field.width, ' ');
  PutText(blanks, {0, field.width}, text);
  QString shown;
  for (const char byte : blanks) shown += Windows1252Char(byte);
  while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
  return shown;
}

void PutRating(QByteArray& bytes, const layout::Field& field, const QString& text) {
  const auto rating = WholeNumberFromText(text);
  if (rating && *rating >= 0 && *rating <= 255) {
    PutByte(bytes, field.offset, static_cast<char>(*rating));
  }
}

}  // namespace

std::optional<char> Windows1252Byte(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (std::size_t i = 0; i < kHighRow.size(); ++i) {
    if (kHighRow[i] != 0 && kHighRow[i] == u) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

QChar Windows1252Char(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  if (b < 0x80 || b >= 0xA0) return QChar(b);
  const char16_t u = kHighRow[b - 0x80];
  return u != 0 ? QChar(u) : QChar(QChar::ReplacementCharacter);
}

QString CatalogueTitle(const QString& name) {
  return CatalogueText(name, layout::kPosterNameField);
}

QString CatalogueAuthor(const QString& author) {
  return CatalogueText(author, layout::kAuthorNameField);
}

void PatchTemplate(QByteArray& packageBytes, const QByteArray& textureBytes,
                   const PosterValues& values) {
  using namespace layout;

  // Found by reading the template's structure; a template whose names carry no slot digits
  // is left to the layout alone.
  WriteSlotNames(packageBytes, values.slot);

  for (int i = 0; i < kTextureArea.width; ++i) {
    const int from = kDdsHeaderSize + i;
    if (from < textureBytes.size())
      PutByte(packageBytes, kTextureArea.offset + i, textureBytes[from]);
  }

  // The slot number is read as the numeric value of the slot text ("01" is 1); a slot text
  // without a number gives 0.
  if (const auto slot = ByteFromNumber(NumericValue(values.slot))) {
    PutByte(packageBytes, kSlotIdentity.offset, static_cast<char>(*slot));
  }
  for (int j = 1; j < kSlotIdentity.width; ++j) {
    PutByte(packageBytes, kSlotIdentity.offset + j, static_cast<char>(kSlotIdentityTail[j - 1]));
  }

  PutText(packageBytes, kPosterNameField, values.name);
  PutText(packageBytes, kAuthorNameField, values.author);

  const QString hex = PriceHexDigits(values.price);
  bool ok = false;
  const int high = hex.left(2).toInt(&ok, 16);
  if (ok) PutByte(packageBytes, kPriceField.offset + 1, static_cast<char>(high));
  const int low = hex.right(2).toInt(&ok, 16);
  if (ok) PutByte(packageBytes, kPriceField.offset, static_cast<char>(low));

  PutRating(packageBytes, kFunRatingField, values.funRating);
  PutRating(packageBytes, kRoomRatingField, values.roomRating);
}

}  // namespace velvane
