#pragma once

#include <QString>
#include <optional>

namespace velvane {

// The numeric value of a text, as the patch reads the slot number:
// - blanks, tabs and line feeds are ignored wherever they stand ("1 0 0" is 100);
// - an optional sign, decimal digits, at most one full stop, an optional exponent
//   introduced by E or D ("7E4" and "7D4" are 70000);
// - "&H" introduces a hexadecimal and "&O" an octal number;
// - reading stops at the first character that cannot continue the number ("12ab" is 12);
// - a text that does not begin with a number reads as 0.
// An exponent beyond the range of a double gives +/- infinity.
double NumericValue(const QString& text);

// The strict conversion of a text to a whole number that the stored posters switch uses:
// the whole text, blanks around it allowed, must be one number as NumericValue reads it;
// a fraction is rounded half to even. Returns nothing for an empty text, a text that is
// not entirely a number, or one outside the 32-bit signed range.
std::optional<qint32> WholeNumberFromText(const QString& text);

// Rounds half to even and gives the result as a byte, or nothing when it is outside 0..255.
std::optional<quint8> ByteFromNumber(double value);

}  // namespace velvane
