/*
 * Checks DisplayWidth against the column counts a terminal gives, and PadToWidth's padding by
 * columns.
 */
#include <gtest/gtest.h>

#include "common/DisplayWidth.h"

namespace velvane {
namespace {

// One table row: UTF-16 text and the columns it should take.
struct WidthCase {
  const char16_t* text;
  int columns;
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTest, CountsTheColumnsATerminalGives) {
  const QString text = QString::fromUtf16(GetParam().text);
  EXPECT_EQ(DisplayWidth(text), GetParam().columns) << text.toStdString();
}

// Wide characters (CJK, Hangul syllables, full-width forms, the ideographic space, emoji) count 2,
// while combining marks, trailing jamo and the joiner count 0. A character outside the BMP counts
// once, not once per surrogate.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayWidthTest,
    ::testing::Values(WidthCase{u"", 0}, WidthCase{u"Sunset", 6},
                      WidthCase{u"\u00C9t\u00E9", 3},             // precomposed accents
                      WidthCase{u"E\u0301te\u0301", 3},           // combining accents
                      WidthCase{u"\u65E5\u672C\u306E\u590F", 8},  // 日本の夏
                      WidthCase{u"\uD55C\uAD6D", 4},              // Hangul syllables
                      WidthCase{u"\u1112\u1161\u11AB", 2},        // Hangul from jamo
                      WidthCase{u"\uFF21\uFF22", 4},              // full-width Latin
                      WidthCase{u"\uFF71\uFF72", 2},              // half-width katakana
                      WidthCase{u"\u3000", 2},                    // ideographic space
                      WidthCase{u"\U0001F3A8 art", 6},            // emoji outside the BMP
                      WidthCase{u"\U00020B9F", 2},                // CJK extension B
                      WidthCase{u"a\u200Db", 2},                  // zero width joiner
                      WidthCase{u"\u0416\u0451\u043B\u0442", 4}, WidthCase{u"\u05E9\u05C1", 1}));

// Padding goes after the text, or before it when the third argument is true; a text already wider
// comes back unchanged.
TEST(PadToWidthTest, PadsByColumnsAndLeavesAWiderTextWhole) {
  EXPECT_EQ(PadToWidth(QString::fromUtf16(u"\u65E5\u672C"), 6),
            QString::fromUtf16(u"\u65E5\u672C  "));
  EXPECT_EQ(PadToWidth(QStringLiteral("7"), 3, true), QStringLiteral("  7"));
  EXPECT_EQ(PadToWidth(QStringLiteral("Sunset"), 4), QStringLiteral("Sunset"));
}

}  // namespace
}  // namespace velvane
