/*
 * Reads numbers in the patch's syntax, leniently for NumericValue and strictly for
 * WholeNumberFromText. Both go through ParseNumber, which reads the longest numeric prefix and
 * reports how many characters it used. NumericValue strips blanks first and takes the value
 * whatever follows. WholeNumberFromText refuses any inner blank and requires the prefix to cover
 * the whole text.
 */
#include "common/NumericValue.h"

#include <cmath>
#include <limits>

namespace velvane {
namespace {

// Only space, tab and line feed count as blanks; a carriage return does not.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

QString WithoutBlanks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (!IsBlank(c)) out.append(c);
  }
  return out;
}

// The final `v < base` check turns a digit too large for the base into -1; for example, '8' in
// base 8 gives -1. A non-digit's -1 passes through unchanged.
int DigitValue(QChar c, int base) {
  int v = -1;
  if (c >= u'0' && c <= u'9') {
    v = c.unicode() - u'0';
  } else if (c >= u'a' && c <= u'f') {
    v = c.unicode() - u'a' + 10;
  } else if (c >= u'A' && c <= u'F') {
    v = c.unicode() - u'A' + 10;
  }
  return v < base ? v : -1;
}

// A value of 0 with consumed 0 means no number was found.
struct Parsed {
  double value = 0;
  int consumed = 0;  // characters of the blank-free text that belong to the number
};

// The value is accumulated in a double, so a long hex run does not wrap. consumed is the index
// past the last digit and includes the "&H". For example, "&H1F" gives 31 with consumed 4.
Parsed ParseRadix(const QString& s, int start, int base) {
  Parsed p;
  double value = 0;
  int i = start;
  while (i < s.size() && DigitValue(s[i], base) >= 0) {
    value = value * base + DigitValue(s[i], base);
    ++i;
  }
  if (i == start) return p;  // "&H" alone is not a number
  p.value = value;
  p.consumed = i;
  return p;
}

// Reads the longest prefix of a blank-free text that is a number.
Parsed ParseNumber(const QString& s) {
  // "&" followed by any letter other than H or O is no number. A lone "&" is shorter than two
  // characters and goes to the decimal path, which finds no digits.
  if (s.size() >= 2 && s[0] == u'&') {
    const QChar radix = s[1].toUpper();
    if (radix == u'H') return ParseRadix(s, 2, 16);
    if (radix == u'O') return ParseRadix(s, 2, 8);
    return {};
  }

  QString literal;  // rebuilt in C syntax for strtod
  int i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) literal.append(s[i++]);
  int mantissaDigits = 0;
  // The `unicode() < 128` test keeps the digits to ASCII, since QChar::isDigit also accepts other
  // scripts' digits that strtod would not read.
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
    literal.append(s[i++]);
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == u'.') {
    literal.append(s[i++]);
    while (i < s.size() && s[i].unicode() < 128 && s[i].isDigit()) {
      literal.append(s[i++]);
      ++mantissaDigits;
    }
  }
  // A sign or a full stop without digits, such as "+" or ".", is no number; ".5" is one.
  if (mantissaDigits == 0) return {};
  int consumed = i;
  // An exponent is taken only when digits follow it. For example, "1.5E" reads as 1.5 with
  // consumed 3, leaving the E. A "D" is rewritten as "e", so "7D4" becomes "7e4".
  if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
    int j = i + 1;
    QString exponent = QStringLiteral("e");
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent.append(s[j++]);
    int expDigits = 0;
    while (j < s.size() && s[j].unicode() < 128 && s[j].isDigit()) {
      exponent.append(s[j++]);
      ++expDigits;
    }
    if (expDigits > 0) {
      literal.append(exponent);
      consumed = j;
    }
  }
  Parsed p;
  // strtod returns plus or minus HUGE_VAL (infinity) for an exponent beyond the double range.
  p.value = std::strtod(literal.toLatin1().constData(), nullptr);
  p.consumed = consumed;
  return p;
}

}  // namespace

double NumericValue(const QString& text) { return ParseNumber(WithoutBlanks(text)).value; }

std::optional<qint32> WholeNumberFromText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  // Blanks inside the text break it into two numbers: "1 2" is not a whole number here.
  for (QChar c : trimmed) {
    if (IsBlank(c)) return std::nullopt;
  }
  const Parsed p = ParseNumber(trimmed);
  // For example, "12ab" consumes 2 of 4 characters and "&H" consumes 0 of 2; both are refused.
  if (p.consumed != trimmed.size()) return std::nullopt;
  // For example, "2.5" rounds to 2 and "3.5" to 4; "&HFFFFFFFF" (4294967295) passes the qint32
  // maximum and gives nothing.
  const double rounded = std::nearbyint(p.value);  // default rounding mode: half to even
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint32>::min() ||
      rounded > std::numeric_limits<qint32>::max()) {
    return std::nullopt;
  }
  return static_cast<qint32>(rounded);
}

std::optional<quint8> ByteFromNumber(double value) {
  const double rounded = std::nearbyint(value);
  // NaN fails both comparisons and gives nothing. 255.4 gives 255, but 255.5 rounds to even 256
  // and is refused.
  if (!(rounded >= 0 && rounded <= 255)) return std::nullopt;
  return static_cast<quint8>(rounded);
}

}  // namespace velvane
