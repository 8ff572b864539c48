/*
 * Checks that NumericValue reads the number at the start of a string and returns 0 when there is
 * none, and that WholeNumberFromText accepts only text that is entirely one number and returns a
 * value that tests false otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/NumericValue.h"

namespace velvane {
namespace {

// One table row, pairing an input string with the double NumericValue must return for it.
struct ValueCase {
  const char16_t* text;
  double value;
};

class NumericValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumericValueTest, ReadsTheLeadingNumber) {
  const ValueCase& c = GetParam();
  // The input is streamed into the failure message so a failing row can be identified.
  EXPECT_DOUBLE_EQ(NumericValue(QString::fromUtf16(c.text)), c.value)
      << QString::fromUtf16(c.text).toStdString();
}

// Spaces, tabs and newlines inside the number are skipped, but a carriage return ends it ("6\r5"
// gives 6).
INSTANTIATE_TEST_SUITE_P(
    Table, NumericValueTest,
    ::testing::Values(ValueCase{u"1000", 1000}, ValueCase{u"", 0}, ValueCase{u"abc", 0},
                      ValueCase{u"12ab", 12}, ValueCase{u" 1 0\t0\n", 100},
                      ValueCase{u"-9999", -9999}, ValueCase{u"+7", 7}, ValueCase{u"- 5", -5},
                      ValueCase{u"7E4", 70000}, ValueCase{u"7e4", 70000}, ValueCase{u"7D4", 70000},
                      ValueCase{u"1.5E-1", 0.15}, ValueCase{u"2E", 2}, ValueCase{u"2E+", 2},
                      ValueCase{u"3.25.5", 3.25}, ValueCase{u".5", 0.5}, ValueCase{u".", 0},
                      ValueCase{u"--1", 0}, ValueCase{u"1,5", 1}, ValueCase{u"&HFF", 255},
                      ValueCase{u"&hff", 255}, ValueCase{u"&H1G", 1}, ValueCase{u"&O17", 15},
                      ValueCase{u"&O8", 0}, ValueCase{u"&H", 0}, ValueCase{u"&X1", 0},
                      ValueCase{u"01", 1}, ValueCase{u"10", 10}, ValueCase{u"\u0661", 0},
                      ValueCase{u"6\r5", 6}));

// An exponent too large for a double yields infinity, not an error.
TEST(NumericValueTest, ExponentBeyondDoubleIsInfinite) {
  EXPECT_TRUE(std::isinf(NumericValue(QStringLiteral("9E999"))));
}

TEST(WholeNumberFromTextTest, WholeTextMustBeANumber) {
  EXPECT_EQ(WholeNumberFromText(QStringLiteral(" 1000 ")), 1000);
  EXPECT_EQ(WholeNumberFromText(QStringLiteral("1E3")), 1000);
  EXPECT_EQ(WholeNumberFromText(QStringLiteral("&H10")), 16);
  EXPECT_EQ(WholeNumberFromText(QStringLiteral("2.5")), 2);  // half to even
  EXPECT_EQ(WholeNumberFromText(QStringLiteral("3.5")), 4);
  EXPECT_EQ(WholeNumberFromText(QStringLiteral("-5")), -5);
  // "1 2" is rejected although NumericValue would skip its inner space, and "9E99" is rejected
  // too.
  for (const char* text : {"", "abc", "12ab", "1 2", "9E99", "&H"}) {
    EXPECT_FALSE(WholeNumberFromText(QString::fromLatin1(text))) << text;
  }
}

}  // namespace
}  // namespace velvane
