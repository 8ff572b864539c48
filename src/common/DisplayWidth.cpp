/*
 * Counts the terminal columns a text takes. It joins UTF-16 surrogate pairs into code points and
 * gives each code point 0, 1 or 2 columns. Hangul medial and final jamo count 0. Non-spacing and
 * enclosing marks and control characters count 0. Format characters count 0 except a short listed
 * set. Code points inside a range of kWide count 2, and every other code point counts 1.
 * PadToWidth measures with DisplayWidth and adds blanks on one side.
 */
#include "common/DisplayWidth.h"

#include <QChar>
#include <algorithm>
#include <iterator>

namespace velvane {
namespace {

// Both ends are inclusive, so a single code point is a range with first equal to last.
struct Range {
  char32_t first;
  char32_t last;
};

// The characters of East Asian width W or F (Unicode's EastAsianWidth.txt): the wide scripts
// block by block, and the emoji that terminals draw two columns wide. Sorted, for the binary
// search.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DFF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FF1},
    {0x17000, 0x18D08}, {0x1AFF0, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F202}, {0x1F210, 0x1F23B},
    {0x1F240, 0x1F248}, {0x1F250, 0x1F251}, {0x1F260, 0x1F265}, {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA},
    {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E},
    {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E},
    {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4},
    {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC},
    {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945},
    {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// With the comparator `r.last < v`, lower_bound finds the first range whose last is at or after c.
// Since the ranges are sorted and do not overlap, c is wide only if that range also starts at or
// before c. For example, c = 0x4E00 lands on {0x4E00, 0x9FFF} and is wide. c = 0x2000 lands on
// {0x231A, 0x231B}, whose first is past c, so it is not wide.
bool IsWide(char32_t c) {
  const auto* end = std::end(kWide);
  const auto* it = std::lower_bound(std::begin(kWide), end, c,
                                    [](const Range& r, char32_t v) { return r.last < v; });
  return it != end && it->first <= c;
}

// Format characters that a terminal draws all the same: the soft hyphen, and the signs that
// stand before the digits they span (Arabic, Syriac, Kaithi).
bool IsVisibleFormat(char32_t c) {
  return c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x890 ||
         c == 0x891 || c == 0x8E2 || c == 0x110BD || c == 0x110CD;
}

// The Hangul ranges are caught before the category switch; otherwise they would fall through to
// the one-or-two-column lookup.
int CharacterWidth(char32_t c) {
  // Hangul's medial vowels and final consonants join the initial before them.
  if ((c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF)) return 0;
  switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
      return 0;
    case QChar::Other_Format:
      // Other format characters, such as joiners, take no column.
      return IsVisibleFormat(c) ? 1 : 0;
    default:
      break;
  }
  // Every code point not counted as zero above takes two columns if it is wide, else one.
  return IsWide(c) ? 2 : 1;
}

}  // namespace

// A high surrogate followed by a low one counts as the single code point they form. A lone
// surrogate is measured as its own code unit and counts one column. For example, "a" followed by
// the pair for U+1F600 gives 1 + 2 = 3.
int DisplayWidth(const QString& text) {
  int width = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    width += CharacterWidth(c);
  }
  return width;
}

QString PadToWidth(const QString& text, int width, bool right) {
  // A negative difference gives no blanks. For example, two Han characters (4 columns) padded to
  // width 6 get two blanks.
  const QString blanks(std::max(0, width - DisplayWidth(text)), QLatin1Char(' '));
  return right ? blanks + text : text + blanks;
}

}  // namespace velvane
