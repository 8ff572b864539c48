// Reading a poster back out of its package: the catalogue title, price and ratings, and the
// picture decoded from the texture the object's material names, from a poster made of the
// shipped template; and a damaged package described, never a failure.

#include <gtest/gtest.h>
#include <squish.h>

#include <QFile>
#include <QtEndian>
#include <cmath>

#include "package/PosterPackage.h"
#include "package/TemplatePatch.h"

namespace velvane {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 512;

QByteArray Shipped() {
  QFile file(QStringLiteral(SHIPPED_TEMPLATE_PATH));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// Red growing to the right, green growing downwards: a flipped, mirrored or shifted picture
// comes back far from it.
QByteArray Picture() {
  QByteArray rgba(kWidth * kHeight * 4, '\0');
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      char* p = rgba.data() + 4 * (y * kWidth + x);
      p[0] = char(x);
      p[1] = char(y / 2);
      p[2] = char(96);
      p[3] = char(255);
    }
  }
  return rgba;
}

QByteArray DdsOf(const QByteArray& rgba) {
  QByteArray blocks(squish::GetStorageRequirements(kWidth, kHeight, squish::kDxt5), '\0');
  squish::CompressImage(reinterpret_cast<const squish::u8*>(rgba.constData()), kWidth, kHeight,
                        blocks.data(), squish::kDxt5 | squish::kColourRangeFit);
  return QByteArray("DDS ") + QByteArray(124, '\0') + blocks;
}

double Psnr(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size() || a.isEmpty()) return 0;
  double sum = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const double d = quint8(a[i]) - quint8(b[i]);
    sum += d * d;
  }
  const double mse = sum / a.size();
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

QByteArray Poster(const PatchValues& values) {
  QByteArray bytes = Shipped();
  PatchTemplate(bytes, DdsOf(Picture()), values);
  return bytes;
}

PatchValues Values() {
  PatchValues values;
  values.name = QStringLiteral("Caf\u00e9 Dune");
  values.price = 4660;
  values.funRating = 7;
  values.roomRating = 10;
  values.slot = QStringLiteral("03");
  return values;
}

TEST(PosterPackage, ReadsWhatThePatchWroteAndShowsThePicture) {
  const PosterFacts facts = ReadPosterPackage(Poster(Values()));
  EXPECT_TRUE(facts.problem.isEmpty()) << facts.problem.toStdString();
  ASSERT_TRUE(facts.complete());
  // The title without the blanks the template pads its field with.
  EXPECT_EQ(*facts.title, QStringLiteral("Caf\u00e9 Dune"));
  EXPECT_EQ(*facts.price, 4660);
  EXPECT_EQ(*facts.funRating, 7);
  EXPECT_EQ(*facts.roomRating, 10);
  EXPECT_EQ(facts.picture.width, kWidth);
  EXPECT_EQ(facts.picture.height, kHeight);
  EXPECT_GT(Psnr(facts.picture.rgba, Picture()), 30.0);
}

TEST(PosterPackage, TheTemplateItselfShowsItsPlaceholder) {
  const PosterFacts facts = ReadPosterPackage(Shipped());
  ASSERT_TRUE(facts.complete()) << facts.problem.toStdString();
  EXPECT_EQ(facts.picture.width, kWidth);
}

// Damage of several kinds: what can still be read is read, the rest has a reason.
struct Damage {
  const char* name;
  void (*apply)(QByteArray&);
  bool valuesRemain;  // the price, ratings and title are still read
};

const Damage kDamages[] = {
    {"empty", [](QByteArray& b) { b.clear(); }, false},
    {"not_a_package", [](QByteArray& b) { b.fill('\x5A'); }, false},
    {"cut_inside_the_texture", [](QByteArray& b) { b.truncate(60000); }, false},
    // The level claims more bytes than the texture holds.
    {"level_size_too_large",
     [](QByteArray& b) { qToLittleEndian<quint32>(0x7FFFFFFF, b.data() + 13515); }, true},
    {"level_size_too_small", [](QByteArray& b) { qToLittleEndian<quint32>(16, b.data() + 13515); },
     true},
    // The material names a texture the package does not hold.
    {"material_names_another_texture",
     [](QByteArray& b) {
       const QByteArray name = "-picture";
       for (qsizetype at = b.indexOf(name); at >= 0; at = b.indexOf(name, at + 1)) {
         if (b.mid(at + name.size(), 5) != "_txtr") b[at + 1] = 'X';
       }
     },
     true},
};

class DamagedPackage : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPackage, CannotBeShownButNeverFails) {
  QByteArray bytes = Poster(Values());
  GetParam().apply(bytes);
  const PosterFacts facts = ReadPosterPackage(bytes);
  EXPECT_TRUE(facts.picture.isNull());
  EXPECT_FALSE(facts.problem.isEmpty());
  EXPECT_EQ(facts.price.has_value(), GetParam().valuesRemain);
  EXPECT_EQ(facts.title.has_value(), GetParam().valuesRemain) << facts.problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPackage, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PosterPackage, AFileThatCannotBeReadSaysWhy) {
  const PosterFacts facts = ReadPosterFile(QStringLiteral("/nonexistent/Dune.slot03.package"));
  EXPECT_FALSE(facts.title);
  EXPECT_FALSE(facts.problem.isEmpty());
}

}  // namespace
}  // namespace velvane
