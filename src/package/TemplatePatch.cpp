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

QString CatalogueText(const QString& text, const layout::Field& field) {
  QByteArray blanks(field.width, ' ');
  PutText(blanks, {0, field.width}, text);
  QString shown;
  for (const char byte : blanks) shown += Windows1252Char(byte);
  while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
  return shown;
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
                   const PatchValues& values) {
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

  PutByte(packageBytes, kPriceField.offset, static_cast<char>(values.price & 0xFF));
  PutByte(packageBytes, kPriceField.offset + 1, static_cast<char>(values.price >> 8));

  PutByte(packageBytes, kFunRatingField.offset, static_cast<char>(values.funRating));
  PutByte(packageBytes, kRoomRatingField.offset, static_cast<char>(values.roomRating));
}

}  // namespace velvane
