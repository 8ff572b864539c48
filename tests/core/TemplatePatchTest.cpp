/*
 * Checks that PatchTemplate writes each value at its fixed offset in a template package, and
 * nowhere else. Templates come from PatternBytes, so a byte written at the wrong offset differs
 * from the template and SameBytes reports the first such offset. Further tests cover little-endian
 * prices, slot bytes, field lengths, Windows-1252 text and buffers too short for the layout.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/PosterNumbers.h"
#include "package/TemplateLayout.h"
#include "package/TemplatePatch.h"

namespace velvane {
namespace {

using test::PatternBytes;
using test::ValidDds;

// Reports the first differing byte, which is what a wrong offset looks like.
::testing::AssertionResult SameBytes(const QByteArray& actual, const QByteArray& expected) {
  // A size mismatch is reported first, because the byte loop below assumes equal sizes.
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << "size " << actual.size() << " != " << expected.size();
  }
  for (int i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      // Bytes are printed as unsigned numbers, since a char would show as a signed or unprintable
      // value.
      return ::testing::AssertionFailure() << "byte " << i << ": " << int(quint8(actual[i]))
                                           << " != " << int(quint8(expected[i]));
    }
  }
  return ::testing::AssertionSuccess();
}

void Put(QByteArray& bytes, int offset, std::initializer_list<int> values) {
  // Writes the values to consecutive bytes starting at offset.
  for (int v : values) bytes[offset++] = static_cast<char>(v);
}

TEST(TemplatePatchTest, WritesExactlyTheLayoutAndNothingElse) {
  const QByteArray templ = PatternBytes(layout::kMinTemplateSize, 1);
  const QByteArray texture = ValidDds(2);
  PatchValues values;
  values.name = QStringLiteral("Abc");
  values.author = QStringLiteral("Zoë");
  values.price = 1000;
  values.funRating = 10;
  values.roomRating = 1;
  values.slot = QStringLiteral("07");

  QByteArray package = templ;
  // An empty template area is not checked; PatchTemplate works on the package in place.
  PatchTemplate(package, texture, values);

  QByteArray expected = templ;
  // The texture's top level starts after its 128-byte header (the 4-byte "DDS " mark plus a
  // 124-byte header); 131072 of its bytes are placed at offset 13519.
  expected.replace(13519, 131072, texture.mid(128, 131072));
  // The slot "07" gives byte 7, followed by three fixed bytes that every slot gets.
  Put(expected, 1657, {0x07, 0xB6, 0x15, 0xEC});
  Put(expected, 919, {'A', 'b', 'c'});
  // "ë" is a single byte, 0xEB, in Windows-1252.
  Put(expected, 992, {'Z', 'o', 0xEB});
  // A price of 1000 is 0x03E8, stored low byte first as E8 03.
  Put(expected, 1665, {0xE8, 0x03});
  Put(expected, 1803, {10});
  Put(expected, 1805, {1});
  EXPECT_TRUE(SameBytes(package, expected));
}

struct PriceCase {
  int price;
  int low;
  int high;
};

class PriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceTest, StoresLittleEndian) {
  const PriceCase& c = GetParam();
  QByteArray package = PatternBytes(layout::kMinTemplateSize, 3);
  PatchValues values;
  // The price is narrowed to 16 bits; the kMaxPrice row expects both bytes to be 0xFF.
  values.price = static_cast<quint16>(c.price);
  PatchTemplate(package, {}, values);
  EXPECT_EQ(quint8(package[1665]), c.low) << c.price;
  EXPECT_EQ(quint8(package[1666]), c.high) << c.price;
}

// Every price the import takes, 0 to kMaxPrice, fits the field's two bytes.
INSTANTIATE_TEST_SUITE_P(Table, PriceTest,
                         ::testing::Values(PriceCase{1000, 0xE8, 0x03}, PriceCase{0, 0, 0},
                                           PriceCase{15, 0x0F, 0}, PriceCase{255, 0xFF, 0},
                                           PriceCase{256, 0, 1}, PriceCase{4096, 0, 0x10},
                                           PriceCase{kMaxPrice, 0xFF, 0xFF}));

struct SlotCase {
  const char* text;
  // The slot byte expected at offset 1657.
  int byte;  // -1: the template's byte stays
};

class SlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotTest, WritesTheSlotIdentity) {
  const SlotCase& c = GetParam();
  const QByteArray templ = PatternBytes(layout::kMinTemplateSize, 4);
  QByteArray package = templ;
  PatchValues values;
  values.slot = QString::fromLatin1(c.text);
  PatchTemplate(package, {}, values);
  // Where the case expects -1, the byte must equal the template's own byte there.
  EXPECT_EQ(quint8(package[1657]), c.byte < 0 ? quint8(templ[1657]) : c.byte) << c.text;
  // The three bytes after the slot are written the same for every case, including those that leave
  // the slot byte alone.
  EXPECT_EQ(package.mid(1658, 3), QByteArray("\xB6\x15\xEC"));
}

INSTANTIATE_TEST_SUITE_P(Table, SlotTest,
                         ::testing::Values(SlotCase{"01", 1}, SlotCase{"07", 7}, SlotCase{"10", 10},
                                           SlotCase{"xx", 0}, SlotCase{"", 0}, SlotCase{"300", -1},
                                           SlotCase{"-1", -1}));

TEST(TemplatePatchTest, TextsFillTheirFieldsOnly) {
  const QByteArray templ = PatternBytes(layout::kMinTemplateSize, 5);
  QByteArray package = templ;
  PatchValues values;
  values.name = QString(60, QLatin1Char('n'));
  values.author = QString(20, QLatin1Char('a'));
  PatchTemplate(package, {}, values);
  // The name field holds 51 bytes (919 to 969), so the 60-letter name is cut and byte 970 keeps
  // the template value.
  EXPECT_EQ(package.mid(919, 51), QByteArray(51, 'n'));
  EXPECT_EQ(package[970], templ[970]);
  // The author field holds 16 bytes (992 to 1007), so 20 letters are cut to 16.
  EXPECT_EQ(package.mid(992, 16), QByteArray(16, 'a'));
  EXPECT_EQ(package[1008], templ[1008]);
}

TEST(TemplatePatchTest, CharactersOutsideWindows1252KeepTheTemplateByte) {
  const QByteArray templ = PatternBytes(layout::kMinTemplateSize, 6);
  QByteArray package = templ;
  PatchValues values;
  // Each UTF-16 unit takes one byte: é is 0xE9, € 0x80, Ω has no code so byte 921 keeps the
  // template, ™ is 0x99, and the emoji's two units leave 923 and 924 unchanged, which puts 'x' at
  // 925.
  values.name = QStringLiteral("é€Ω™\U0001F600x");  // Ω is not in the code page; 😀 is two
  PatchTemplate(package, {}, values);
  EXPECT_EQ(quint8(package[919]), 0xE9);
  EXPECT_EQ(quint8(package[920]), 0x80);
  EXPECT_EQ(package[921], templ[921]);
  EXPECT_EQ(quint8(package[922]), 0x99);
  EXPECT_EQ(package.mid(923, 2), templ.mid(923, 2));
  EXPECT_EQ(package[925], 'x');
}

TEST(TemplatePatchTest, ShortBuffersTakeWhatFits) {
  // A texture shorter than its top level fills the area as far as it reaches.
  const QByteArray templ = PatternBytes(layout::kMinTemplateSize, 8);
  const QByteArray texture = ValidDds(9).left(1000);
  QByteArray package = templ;
  PatchTemplate(package, texture, PatchValues{});
  // The 1000-byte texture holds 872 bytes after its 128-byte header; those are copied, and the
  // rest of the area keeps the template.
  EXPECT_EQ(package.mid(13519, 872), texture.mid(128));
  EXPECT_EQ(package.mid(13519 + 872), templ.mid(13519 + 872));

  // A short template is written where it reaches and never grows.
  QByteArray shortPackage = PatternBytes(1700, 10);
  // The texture area lies beyond 1700 bytes, so no texture byte is written, yet the slot byte at
  // 1657, inside the buffer, still is.
  PatchTemplate(shortPackage, ValidDds(11), PatchValues{});
  EXPECT_EQ(shortPackage.size(), 1700);
  // The default PatchValues puts 1 in the slot byte.
  EXPECT_EQ(quint8(shortPackage[1657]), 1);
}

}  // namespace
}  // namespace velvane
