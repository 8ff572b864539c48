// The generated template: what the build ships, what it holds at the layout's bytes, and the
// pieces it is made with (hashes of scenegraph names, DXT5 blocks).

#include <gtest/gtest.h>
#include <squish.h>

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QtEndian>

#include "package/PackageFormat.h"
#include "package/TemplateCheck.h"
#include "template/Dxt5.h"
#include "template/ScenegraphNames.h"
#include "template/TemplatePackage.h"

namespace velvane::templategen {
namespace {

QByteArray Generated() {
  const Result<QByteArray> built = BuildTemplatePackage();
  EXPECT_TRUE(built.error().isEmpty()) << built.error().toStdString();
  return built ? *built : QByteArray();
}

TEST(TemplatePackage, TheBuildShipsTheGeneratedBytesAndEveryRunMakesTheSame) {
  QFile shipped(QStringLiteral(SHIPPED_TEMPLATE_PATH));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray first = Generated();
  EXPECT_EQ(shipped.readAll(), first);
  EXPECT_EQ(Generated(), first);
}

// The same bytes on every machine and compiler: a change to the template's description
// changes this digest, and then it is updated on purpose.
TEST(TemplatePackage, HasTheRecordedDigest) {
  EXPECT_EQ(QCryptographicHash::hash(Generated(), QCryptographicHash::Sha256).toHex(),
            "70a7e4902ad5b5e40ff81c06a56f111d2997e8592e6004b3ed931938403eeac5");
}

TEST(TemplatePackage, EveryFieldLandsInTheResourceItChanges) {
  const TemplateReport report = DescribeTemplate(Generated());
  EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();

  const QMap<QString, QString> expected = {
      {"TextureArea", "TXTR"},     {"SlotIdentity", "OBJD"}, {"PosterNameField", "CTSS"},
      {"AuthorNameField", "CTSS"}, {"PriceField", "OBJD"},   {"FunRatingField", "OBJD"},
      {"RoomRatingField", "OBJD"},
  };
  ASSERT_EQ(report.fields.size(), expected.size());
  for (const FieldPlacement& f : report.fields) {
    ASSERT_GE(f.entry, 0) << f.name.toStdString();
    EXPECT_EQ(ResourceTypeName(report.index->entries[f.entry].type), expected.value(f.name))
        << f.name.toStdString();
  }
}

TEST(TemplatePackage, NothingLooksCompressedAndTheObjectNamesItsCatalogueText) {
  const QByteArray bytes = Generated();
  const Result<PackageIndex> read = ReadPackageIndex(bytes);
  ASSERT_TRUE(read) << read.error().toStdString();
  const PackageIndex& index = *read;
  EXPECT_EQ(index.entrySize, 24);
  QStringList types;
  const PackageEntry* objd = nullptr;
  const PackageEntry* ctss = nullptr;
  for (const PackageEntry& e : index.entries) {
    types << ResourceTypeName(e.type);
    EXPECT_FALSE(e.compressed) << ResourceTypeName(e.type).toStdString();
    if (e.type == dbpf::kTypeObjd) objd = &e;
    if (e.type == dbpf::kTypeCtss) ctss = &e;
  }
  EXPECT_EQ(types, QStringList({"OBJf", "CTSS", "OBJD", "TXMT", "TXTR", "STR#", "CRES", "SHPE",
                                "GMND", "GMDC", "BHAV"}));
  ASSERT_TRUE(objd && ctss);
  const quint16 catalogueId =
      qFromLittleEndian<quint16>(bytes.constData() + objd->offset + objd::kCatalogueStringsId);
  EXPECT_EQ(catalogueId, ctss->instance);
}

// The template's own values at the layout's bytes: the patch leaves in place whatever a name
// shorter than its field does not reach, so these are what a poster shows there.
TEST(TemplatePackage, HoldsSpacesInTheTextFieldsAndSlot01sValuesInTheObject) {
  const QByteArray bytes = Generated();
  const struct {
    int offset;
    QByteArray value;
  } cases[] = {
      {918, QByteArray("\x01") + QByteArray(51, ' ') + QByteArray(1, '\0')},  // US English title
      {973, QByteArray("Wall poster art by ") + QByteArray(16, ' ') + QByteArray(1, '\0')},
      {1657, QByteArray("\x01\xB6\x15\xEC", 4)},   // GUID 0xEC15B601
      {1665, QByteArray("\xE8\x03", 2)},           // price 1000
      {1803, QByteArray("\x01\x00\x01\x00", 4)},   // fun 1, room 1, high bytes 0
      {13515, QByteArray("\x00\x00\x02\x00", 4)},  // the level's size, 131072, before its data
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bytes.mid(c.offset, c.value.size()).toHex(' '), c.value.toHex(' '))
        << "at byte " << c.offset;
  }
}

TEST(TemplatePackage, ReadsTheSameWithTheOlderTwentyByteIndexEntries) {
  const Result<QByteArray> built = BuildTemplatePackage({/*longIndexEntries=*/false});
  const TemplateReport report = DescribeTemplate(built.value());
  ASSERT_TRUE(report.index);
  EXPECT_EQ(report.index->entrySize, 20);
  EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
}

TEST(ScenegraphNames, HashesMatchTheirPublishedCheckValues) {
  EXPECT_EQ(Crc24("123456789"), 0x21CF02u);    // CRC-24/OpenPGP
  EXPECT_EQ(Crc32("123456789"), 0x0376E6E7u);  // CRC-32/MPEG-2
  EXPECT_EQ(Crc24(""), 0xB704CEu);
  EXPECT_EQ(Crc32(""), 0xFFFFFFFFu);
  EXPECT_EQ(Crc24("a"), 0xF25713u);
  EXPECT_EQ(Crc32("a"), 0xE66C6494u);
  // Keys of resources shipped with the game.
  EXPECT_EQ(ScenegraphInstance("ufocrash_cabin_txmt"), 0xFFDB78D8u);
  EXPECT_EQ(ScenegraphResourceId("ufocrash_cabin_txmt"), 0xC59204D6u);
  EXPECT_EQ(ScenegraphInstance("ufoCrash_cres"), 0xFF59CF52u);
  EXPECT_EQ(ScenegraphResourceId("ufoCrash_cres"), 0x45BCF2F5u);
  // The group prefix and letter case do not change a name's keys.
  EXPECT_EQ(ScenegraphInstance("##0x1c050000!Poster_TXTR"), ScenegraphInstance("poster_txtr"));
  EXPECT_EQ(ScenegraphResourceId("##0x1c050000!Poster_TXTR"), Crc32("poster_txtr"));
}

struct Picture {
  const char* name;
  int width;
  int height;
  QVector<quint32> argb;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Picture& c, std::ostream* os) { *os << c.name; }

class Dxt5RoundTrip : public testing::TestWithParam<Picture> {};

// Flat-coloured pictures come back exactly from another decoder: 5:6:5 end points, indices in
// the right bit positions, blocks in the right order, alpha steps.
TEST_P(Dxt5RoundTrip, DecodesBackToThePicture) {
  const Picture& p = GetParam();
  const QByteArray blocks = EncodeDxt5(p.argb, p.width, p.height);
  ASSERT_EQ(blocks.size(), p.width * p.height);  // 16 bytes per 16 pixels
  QVector<quint8> rgba(p.width * p.height * 4);
  squish::DecompressImage(rgba.data(), p.width, p.height, blocks.constData(), squish::kDxt5);
  for (int i = 0; i < p.width * p.height; ++i) {
    const quint32 decoded = quint32(rgba[4 * i + 3]) << 24 | quint32(rgba[4 * i]) << 16 |
                            quint32(rgba[4 * i + 1]) << 8 | rgba[4 * i + 2];
    ASSERT_EQ(decoded, p.argb[i]) << "pixel " << i % p.width << ", " << i / p.width;
  }
}

QVector<quint32> TwoColours(int width, int height, quint32 a, quint32 b) {
  QVector<quint32> argb(width * height);
  for (int i = 0; i < argb.size(); ++i) argb[i] = (i % width + i / width) % 3 == 0 ? a : b;
  return argb;
}

// Pure red and blue are exact in 5:6:5.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Dxt5RoundTrip,
    testing::Values(Picture{"placeholder", 256, 512, PlaceholderPicture()},
                    Picture{"red_and_blue", 8, 4, TwoColours(8, 4, 0xFF0000FF, 0xFFFF0000)},
                    Picture{"two_alphas", 4, 8, TwoColours(4, 8, 0x000000FF, 0xFF0000FF)},
                    Picture{"one_colour", 4, 4, TwoColours(4, 4, 0x80FFFFFF, 0x80FFFFFF)}),
    [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velvane::templategen
