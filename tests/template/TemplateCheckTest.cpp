// Damaged templates: each is refused, with the message that names its damage.

#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "package/PackageFormat.h"
#include "package/TemplateCheck.h"
#include "template/ResourceBuilders.h"
#include "template/TemplatePackage.h"

namespace velvane::templategen {
namespace {

// The shipped template's resources, in the order TemplateResources lists them.
enum Resource { kObjf, kCtss, kObjd, kTxmt, kTxtr };

// Writes `value` as four little-endian bytes over what lies at `at`, so every damage built with it
// keeps the file's size and changes only those four bytes.
void SetU32(QByteArray& bytes, qint64 at, quint32 value) {
  qToLittleEndian(value, bytes.data() + at);
}

// Where field `field` (0 type, 1 group, 2 instance, 3 resource id, 4 offset, 5 size) of index
// entry `entry` lies in the shipped template.
qint64 IndexField(const QByteArray& bytes, int entry, int field) {
  // Each index entry is dbpf::kLongEntrySize bytes and each field four bytes, so field 5 (size) of
  // entry kTxtr (4) lies at indexAt + 4 * kLongEntrySize + 20. The enum values are taken as entry
  // numbers, which holds only while the index lists resources in TemplateResources order.
  const quint32 indexAt = qFromLittleEndian<quint32>(bytes.constData() + dbpf::kIndexOffsetAt);
  return indexAt + entry * dbpf::kLongEntrySize + 4 * field;
}

// Where the texture's width, height, format and level count start: 256, 512, DXT5 in a row.
qint64 TextureHeader(const QByteArray& bytes) {
  // indexOf takes the first match of the width, height, format and level-count words, so the
  // damages write the format at +8 and the level count at +12 from here.
  return bytes.indexOf(QByteArray("\x00\x01\x00\x00\x00\x02\x00\x00\x08\x00\x00\x00", 12));
}

using Make = std::function<QByteArray()>;

// The build runs again each time `make` is called, so no case sees another case's damage.
Make Bytes(std::function<void(QByteArray&)> damage) {
  return [damage] {
    QByteArray bytes = BuildTemplatePackage().value();
    damage(bytes);
    return bytes;
  };
}

// The damage applies to the resource specs before WritePackage lays them out, so a moved offset is
// written into the index by the writer rather than patched into finished bytes. A write error is
// recorded as a failure, and an empty array is handed on.
Make Resources(std::function<void(QVector<ResourceSpec>&)> damage) {
  return [damage] {
    QVector<ResourceSpec> resources = TemplateResources();
    damage(resources);
    const Result<QByteArray> written = WritePackage(resources);
    EXPECT_TRUE(written.error().isEmpty()) << written.error().toStdString();
    return written ? *written : QByteArray();
  };
}

// `name` titles the case in test output and in its generated test name; `make` produces the
// damaged bytes only when the test runs.
struct Damage {
  const char* name;
  Make make;
  const char* message;  // a part of the message that must be among the problems
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedTemplate : public testing::TestWithParam<Damage> {};

// Passes when any one problem contains the expected text; other problems may be reported alongside
// it.
TEST_P(DamagedTemplate, IsRefusedWithItsOwnMessage) {
  // An empty list means the template is accepted, as the model tests rely on.
  const QStringList problems = CheckTemplate(GetParam().make());
  const QString expected = QString::fromUtf8(GetParam().message);
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                          [&](const QString& p) { return p.contains(expected); }))
      << "expected: " << expected.toStdString() << "\ngot:\n"
      << problems.join('\n').toStdString();
}

// Worked numbers behind the messages: the texture area is 13519 to 144590, so a template needs
// 13519 + 131072 = 144591 bytes. Setting the TXTR size to 200000 from byte 13369 ends it at
// 213368. A CTSS size of 1565 - 850 + 10 = 725 makes it end at 1574, past OBJD's start at 1565.
// Moving TXTR later by 16 starts the picture at 13535.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedTemplate,
    testing::Values(
        Damage{"truncated", Bytes([](QByteArray& b) { b.truncate(144590); }),
               "The template is too short: 144590 bytes, at least 144591 are needed."},
        Damage{"not_a_package", Bytes([](QByteArray& b) { b[0] = 'X'; }), "not a game package"},
        Damage{"index_outside_the_file",
               Bytes([](QByteArray& b) { SetU32(b, dbpf::kIndexOffsetAt, b.size() - 8); }),
               "index of 11 entries (bytes 146567 to 146830) lies outside the file"},
        Damage{"resource_outside_the_file",
               Bytes([](QByteArray& b) { SetU32(b, IndexField(b, kTxtr, 5), 200000); }),
               "TXTR resource #5 (bytes 13369 to 213368) lies outside the file"},
        Damage{"overlapping_resources",
               Bytes([](QByteArray& b) { SetU32(b, IndexField(b, kCtss, 5), 1565 - 850 + 10); }),
               "CTSS resource #2 (bytes 850 to 1574) and OBJD resource #3 (bytes 1565 to 1862) "
               "overlap"},
        Damage{"texture_moved_earlier",
               Resources([](QVector<ResourceSpec>& r) { r[kTxtr].offset -= 16; }),
               "The texture area (bytes 13519 to 144590) crosses the end of TXTR resource #5"},
        Damage{"texture_moved_later",
               Resources([](QVector<ResourceSpec>& r) { r[kTxtr].offset += 16; }),
               "picture data starts at byte 13535, not at byte 13519"},
        Damage{"texture_in_dxt1", Bytes([](QByteArray& b) { SetU32(b, TextureHeader(b) + 8, 4); }),
               "not a single 256 x 512 DXT5 level: its format is 4, not DXT5 (8)"},
        Damage{"texture_with_two_levels",
               Bytes([](QByteArray& b) { SetU32(b, TextureHeader(b) + 12, 2); }),
               "not a single 256 x 512 DXT5 level: it has 2 levels"},
        Damage{"nul_in_the_title", Bytes([](QByteArray& b) { b[930] = '\0'; }),
               "The poster name field (bytes 919 to 969) holds a NUL at byte 930"},
        Damage{"nul_in_the_author_name", Bytes([](QByteArray& b) { b[1000] = '\0'; }),
               "The author name field (bytes 992 to 1007) holds a NUL at byte 1000"},
        Damage{"title_longer_than_its_field", Resources([](QVector<ResourceSpec>& r) {
                 // The first string becomes 60 spaces, so the title runs from 919 to 978 with its
                 // NUL at 979, past the 51-byte name field that ends at 969.
                 r[kCtss].bytes = TextListBytes(
                     "Poster", {{1, QByteArray(60, ' '), {}}, {1, "Wall poster art by x", {}}},
                     nullptr);
               }),
               "is not the whole title: the title takes bytes 919 to 978, its NUL at byte 979"},
        Damage{"object_two_bytes_late",
               Resources([](QVector<ResourceSpec>& r) { r[kObjd].offset += 2; }),
               "The slot identity (bytes 1657 to 1660) lands on byte 0x5A of the object "
               "definition, not on the GUID (fields 14 and 15) at byte 0x5C"},
        Damage{"object_of_another_type",
               Bytes([](QByteArray& b) { SetU32(b, IndexField(b, kObjd, 0), dbpf::kTypeStr); }),
               "The price field (bytes 1665 to 1666) lands in STR# resource #3, not in the "
               "object definition (OBJD)"},
        Damage{"rating_high_byte_set", Bytes([](QByteArray& b) { b[1804] = 1; }),
               "its high byte, byte 1804, is 1, not 0"},
        Damage{"starts_like_compressed_data", Bytes([](QByteArray& b) {
                 // Bytes 4 and 5 of the CTSS body, which starts at 850, are set so that, as the
                 // case name says, it starts like compressed data.
                 b[850 + 4] = '\x10';
                 b[850 + 5] = '\xFB';
               }),
               "lies in CTSS resource #2, which is stored compressed"},
        Damage{"listed_as_compressed", Resources([](QVector<ResourceSpec>& r) {
                 // A directory of compressed files naming the object definition.
                 QByteArray record(20, '\0');
                 // The record names OBJD by type, group and instance; bytes 12 to 15 stay zero.
                 SetU32(record, 0, r[kObjd].type);
                 SetU32(record, 4, r[kObjd].group);
                 SetU32(record, 8, r[kObjd].instance);
                 SetU32(record, 16, 400);
                 // Appended last, so the five template resources keep the positions the Resource
                 // enum gives them.
                 r << ResourceSpec{"directory", dbpf::kTypeDir, dbpf::kTypeDir, 0x286B1F03, 0,
                                   -1,          record};
               }),
               "lies in OBJD resource #3, which is stored compressed"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velvane::templategen
