#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velvane {

// The texts the player typed for one poster, as the window's controls hold them.
struct PosterValues {
  QString name = QStringLiteral("Poster Name");
  QString author;
  QString price = QStringLiteral("1000");
  QString funRating = QStringLiteral("1");
  QString roomRating = QStringLiteral("1");
  QString slot = QStringLiteral("01");
};

// One poster's values as the patch writes them: the name and the author as typed, the slot
// in its two-digit form, and the price and the ratings as the numbers the import read from
// the typed texts and checked (PriceFromText, RatingFromText). The patch reads no number
// from a text.
struct PatchValues {
  QString name = QStringLiteral("Poster Name");
  QString author;
  quint16 price = 1000;  // the price field's two bytes, low byte first
  quint8 funRating = 1;
  quint8 roomRating = 1;
  QString slot = QStringLiteral("01");
};

// Overwrites the fixed fields of `packageBytes` (a copy of the template) in place: the
// texture's top level from `textureBytes` (a DDS file), the slot identity, name, author,
// price and the two ratings. Each byte is written on its own; a write that falls outside
// either buffer, or a slot identity that cannot be formed from the slot's text, is skipped
// and that byte keeps the template's value. When the template's scenegraph names carry slot
// digits, each name gets the slot's digits and each key hashed from a name its new value
// (WriteSlotNames), so ten slots give ten pictures.
void PatchTemplate(QByteArray& packageBytes, const QByteArray& textureBytes,
                   const PatchValues& values);

// What the game's catalogue shows of a typed name or author: the text as the patch writes it
// into the shipped template, whose fields are blanks. The field's width cuts it (51
// characters for the name, 16 for the author), each character that Windows-1252 lacks leaves
// a blank in its place, and the blanks at the end are dropped as the catalogue drops them.
QString CatalogueTitle(const QString& name);
QString CatalogueAuthor(const QString& author);

// The Windows-1252 byte of a character, or nothing when that code page lacks it.
std::optional<char> Windows1252Byte(QChar c);

// The character of a Windows-1252 byte; the five bytes the code page leaves out give U+FFFD.
QChar Windows1252Char(char byte);

}  // namespace velvane
