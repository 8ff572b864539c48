// The scenegraph chain as the game follows it, the name hashes that key it, and the slot
// names the import writes: checked on packages made of the note's own bytes.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <functional>

#include "NoteResources.h"
#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/Scenegraph.h"
#include "package/ScenegraphKeys.h"
#include "package/TemplateCheck.h"
#include "package/TemplateLayout.h"
#include "package/TemplatePatch.h"
#include "template/TemplatePackage.h"

namespace velvane::notefixture {
namespace {

using templategen::ResourceSpec;

// Joins report lines for gtest failure messages.
std::string Joined(const QStringList& lines) { return lines.join('\n').toStdString(); }

// --- Hashes ----------------------------------------------------------------------------

TEST(ScenegraphKeys, HashesMatchTheNotesVectorsAndRealGameEntries) {
  // The empty string gives each CRC's value before any byte is fed in, 0xB704CE and 0xFFFFFFFF.
  // The other inputs fix the results for one and for nine bytes.
  EXPECT_EQ(Crc24("123456789"), 0x21CF02u);
  EXPECT_EQ(Crc32("123456789"), 0x0376E6E7u);
  EXPECT_EQ(Crc24(""), 0xB704CEu);
  EXPECT_EQ(Crc32(""), 0xFFFFFFFFu);
  EXPECT_EQ(Crc24("a"), 0xF25713u);
  EXPECT_EQ(Crc32("a"), 0xE66C6494u);

  // The worked example: prefix stripped, lower-cased, suffix kept.
  const QByteArray written = "##0x1c050000!VelvanePoster01-Picture_txtr";
  EXPECT_EQ(ScenegraphGroup(written, dbpf::kGroupLocal), 0x1C050000u);
  EXPECT_EQ(ScenegraphInstance(written), 0xFFF96304u);
  // These equal slot 01's TXTR pair in the note's key table, so the hash the import uses and the
  // note's table agree.
  EXPECT_EQ(ScenegraphResourceId(written), 0xBA61D412u);
  // Without a "##0x...!" prefix, the group passed by the caller comes back.
  EXPECT_EQ(ScenegraphGroup("velvaneposter01", dbpf::kGroupLocal), dbpf::kGroupLocal);

  // Index entries of resources shipped with the game.
  EXPECT_EQ(ScenegraphInstance("ufocrash_cabin_txmt"), 0xFFDB78D8u);
  EXPECT_EQ(ScenegraphResourceId("ufocrash_cabin_txmt"), 0xC59204D6u);
  EXPECT_EQ(ScenegraphInstance("ufoCrash_cres"), 0xFF59CF52u);
  EXPECT_EQ(ScenegraphResourceId("ufoCrash_cres"), 0x45BCF2F5u);
}

// --- The chain -------------------------------------------------------------------------

TEST(ScenegraphChain, TheNotesSlot01ObjectResolvesAndReadsToTheLastByte) {
  const QByteArray bytes = PackageOf(NoteSlot01Resources());
  const TemplateReport report = DescribeTemplate(bytes);
  EXPECT_TRUE(report.problems.isEmpty()) << Joined(report.problems);
  EXPECT_TRUE(report.warnings.isEmpty()) << Joined(report.warnings);

  // ReadScenegraph follows the chain using the index that DescribeTemplate read, which is
  // dereferenced here.
  const ScenegraphReport scene = ReadScenegraph(bytes, *report.index);
  EXPECT_EQ(scene.modelName, QByteArray("##0x1c050000!velvaneposter01"));
  // STR# 1, CRES 2 (name, tag), SHPE 3, GMND 2, GMDC 1, TXMT 4, TXTR 2 (name twice).
  EXPECT_EQ(scene.slotDigitsAt.size(), 15);
  // Every recorded digit position holds "01", the pair that the import overwrites.
  for (const qint64 at : scene.slotDigitsAt) EXPECT_EQ(bytes.mid(at, 2), QByteArray("01"));
  // Six index entries and the two file links (CRES -> SHPE, GMND -> GMDC).
  EXPECT_EQ(scene.keys.size(), 8);
}

using Damage = std::function<void(QVector<ResourceSpec>&)>;

struct DamageCase {
  const char* name;
  Damage damage;
  const char* message;
};
// Lets gtest name a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Returns -1 when the type is absent. Every damage here uses a type that the note's list holds.
int Find(const QVector<ResourceSpec>& resources, quint32 type) {
  for (int i = 0; i < resources.size(); ++i) {
    if (resources[i].type == type) return i;
  }
  return -1;
}

// Replaces text of the same length inside one resource.
Damage Replace(quint32 type, const QByteArray& from, const QByteArray& to) {
  // Equal lengths keep every offset and size, so only the targeted meaning changes: "01_picture"
  // and "01_frame00" are both 10 bytes. Only the first occurrence is replaced.
  return [=](QVector<ResourceSpec>& r) {
    QByteArray& bytes = r[Find(r, type)].bytes;
    // Fails when the text is absent, instead of passing a damage that did nothing.
    ASSERT_GE(bytes.indexOf(from), 0);
    bytes.replace(bytes.indexOf(from), from.size(), to);
  };
}

class DamagedChain : public testing::TestWithParam<DamageCase> {};

// Other problems may be reported too. The case passes when any one of them contains its own
// message.
TEST_P(DamagedChain, IsRefusedWithItsOwnMessage) {
  QVector<ResourceSpec> resources = NoteSlot01Resources();
  GetParam().damage(resources);
  const QStringList problems = CheckTemplate(PackageOf(resources));
  const QString expected = QString::fromUtf8(GetParam().message);
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                          [&](const QString& p) { return p.contains(expected); }))
      << "expected: " << expected.toStdString() << "\ngot:\n"
      << Joined(problems);
}

// In the material case, the byte 0x24 (36, which is 13 for "##0x1c050000!" plus 23 for the name)
// ties the match to the length-prefixed texture name, just as "\x07picture" matches the subset
// name. Flipping the SHPE instance's low bit makes it differ from 0xFFBFE24C, the hash of its name
// and slot 01's SHPE instance in the table.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedChain,
    testing::Values(
        DamageCase{"missing_cres",
                   [](QVector<ResourceSpec>& r) { r.remove(Find(r, dbpf::kTypeCres)); },
                   "The model-name list (STR# 0x85) names the resource node "
                   "##0x1c050000!velvaneposter01_cres, but the package holds no CRES "
                   "velvaneposter01_cres (group 0x1C050000, instance 0xFF9E4145, resource id "
                   "0xC5099936)."},
        DamageCase{"shape_names_an_absent_material",
                   Replace(dbpf::kTypeShpe, "01_picture", "01_frame00"),
                   "names for its part \"picture\" the material "
                   "##0x1c050000!velvaneposter01_frame00_txmt, but the package holds no TXMT "
                   "velvaneposter01_frame00_txmt"},
        DamageCase{"mesh_without_the_subset",
                   Replace(dbpf::kTypeGmdc, "\x07picture", "\x07picTURE"),
                   "draws the subset \"picture\", which its mesh "
                   "velvaneposter01_tslocator_gmdc does not have."},
        DamageCase{"material_names_an_absent_texture",
                   Replace(dbpf::kTypeTxmt, "\x24##0x1c050000!velvaneposter01-picture\x0e",
                           "\x24##0x1c050000!velvaneposter01-pictura\x0e"),
                   "names the texture ##0x1c050000!velvaneposter01-pictura_txtr, but the "
                   "package holds no TXTR"},
        DamageCase{"missing_model_names_with_a_model",
                   [](QVector<ResourceSpec>& r) { r.remove(Find(r, dbpf::kTypeStr)); },
                   "The package has no model-name list (STR# 0x85)"},
        DamageCase{"missing_mesh",
                   [](QVector<ResourceSpec>& r) { r.remove(Find(r, dbpf::kTypeGmdc)); },
                   "links its mesh (GMDC, group 0x1C050000, instance 0xFF2BB58F, resource id "
                   "0xD5543D95), which the package does not hold."},
        DamageCase{"resource_node_one_byte_short",
                   [](QVector<ResourceSpec>& r) { r[Find(r, dbpf::kTypeCres)].bytes.chop(1); },
                   "resource node velvaneposter01_cres (CRES resource #7) cannot be read to its "
                   "last byte: it ends inside the shape reference node."},
        DamageCase{"geometry_node_with_a_byte_more",
                   [](QVector<ResourceSpec>& r) { r[Find(r, dbpf::kTypeGmnd)].bytes += '\0'; },
                   "cannot be read to its last byte: it goes on for 1 bytes after its last block."},
        DamageCase{"mesh_of_an_older_version",
                   Replace(dbpf::kTypeGmdc, QByteArray::fromHex("87864fac04000000"),
                           QByteArray::fromHex("87864fac03000000")),
                   "its cGeometryDataContainer is of version 3, not 4"},
        DamageCase{"index_key_not_the_name_hash",
                   [](QVector<ResourceSpec>& r) { r[Find(r, dbpf::kTypeShpe)].instance ^= 1; },
                   "but its name hashes to 0xFFBFE24C and 0xF318AC77"},
        DamageCase{"catalogue_text_not_named_by_the_object",
                   [](QVector<ResourceSpec>& r) { r[Find(r, dbpf::kTypeCtss)].instance = 0x83; },
                   "names its catalogue text by instance 0x00000082, but the package holds no "
                   "CTSS"},
        DamageCase{"no_function_table",
                   [](QVector<ResourceSpec>& r) { r.remove(Find(r, dbpf::kTypeObjf)); },
                   "holds no function table (OBJf)"}));

// Any one byte of the model's resources overwritten: the reader says what it can and never
// reads or writes outside the package.
TEST(ScenegraphChain, SurvivesEveryByteOfTheModelOverwritten) {
  // Every byte of the STR#, CRES, SHPE, GMND, GMDC and TXMT entries is set in turn to 0x00 and to
  // 0xFF, skipping a value the byte already has. TXTR, OBJD and the other resources are left
  // alone.
  const QByteArray bytes = PackageOf(NoteSlot01Resources());
  const PackageIndex index = ReadPackageIndex(bytes).value();
  int refused = 0;
  for (const PackageEntry& e : index.entries) {
    if (e.type != dbpf::kTypeStr && e.type != dbpf::kTypeCres && e.type != dbpf::kTypeShpe &&
        e.type != dbpf::kTypeGmnd && e.type != dbpf::kTypeGmdc && e.type != dbpf::kTypeTxmt) {
      continue;
    }
    for (qint64 at = e.offset; at < e.end(); ++at) {
      for (const char value : {'\x00', '\xFF'}) {
        if (bytes[at] == value) continue;
        QByteArray damaged = bytes;
        damaged[at] = value;
        // Counts refusals only to show that damage is noticed at least once; not every changed
        // byte has to be refused.
        if (!CheckTemplate(damaged).isEmpty()) ++refused;
        // Renaming must still run on the damaged bytes and leave the package's length unchanged.
        WriteSlotNames(damaged, QStringLiteral("07"));
        ASSERT_EQ(damaged.size(), bytes.size());
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// --- Ten slots -------------------------------------------------------------------------

const quint32 kSlotTypes[6] = {dbpf::kTypeCres, dbpf::kTypeShpe, dbpf::kTypeGmnd,
                               dbpf::kTypeGmdc, dbpf::kTypeTxmt, dbpf::kTypeTxtr};

// A texture file of the smallest size the layout names, with every byte 0x33.
QByteArray Texture() {
  QByteArray dds(layout::kMinTextureFileSize, '\x33');
  return dds;
}

QByteArray PosterFor(const QByteArray& templateBytes, int slot) {
  QByteArray bytes = templateBytes;
  PatchValues values;
  values.slot = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
  PatchTemplate(bytes, Texture(), values);
  return bytes;
}

QByteArray ShippedTemplate() {
  QFile file(QStringLiteral(SHIPPED_TEMPLATE_PATH));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// Patches the template for slots 1 to 10 and checks each poster alone and against the others. Each
// must keep the template's size, raise no problem or warning, end its model name in its slot
// digits, and carry its six scenegraph keys from the note's row. No non-local key or GUID may
// repeat across slots.
void ExpectTenPostersApart(const QByteArray& templateBytes) {
  QHash<QString, int> keyOwner;  // type/group/instance/resource id -> slot
  QSet<quint32> guids;
  for (int slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE(slot);
    const QByteArray poster = PosterFor(templateBytes, slot);
    ASSERT_EQ(poster.size(), templateBytes.size());
    const TemplateReport report = DescribeTemplate(poster);
    EXPECT_TRUE(report.problems.isEmpty()) << Joined(report.problems);
    EXPECT_TRUE(report.warnings.isEmpty()) << Joined(report.warnings);

    const QByteArray digits = QByteArray::number(slot).rightJustified(2, '0');
    EXPECT_EQ(ReadScenegraph(poster, *report.index).modelName,
              "##0x1c050000!velvaneposter" + digits);
    for (const PackageEntry& e : report.index->entries) {
      // Entries in the local group (OBJf, OBJD, CTSS and STR#) keep their keys in every slot, so
      // they are left out.
      if (e.group == dbpf::kGroupLocal) continue;
      const QString key =
          QStringLiteral("%1/%2/%3/%4").arg(e.type).arg(e.group).arg(e.instance).arg(e.resourceId);
      EXPECT_FALSE(keyOwner.contains(key)) << "shared with slot " << keyOwner.value(key);
      keyOwner.insert(key, slot);
      for (int t = 0; t < 6; ++t) {
        if (e.type != kSlotTypes[t]) continue;
        // t picks the pair in the row: for GMDC, t is 3, so the instance is at index 6 and the
        // resource id at index 7.
        EXPECT_EQ(e.instance, NoteSlotKeys(slot)[2 * t]) << ResourceTypeName(e.type).toStdString();
        EXPECT_EQ(e.resourceId, NoteSlotKeys(slot)[2 * t + 1])
            << ResourceTypeName(e.type).toStdString();
      }
    }
    // The GUID is read little-endian from the slot identity field.
    guids << qFromLittleEndian<quint32>(poster.constData() + layout::kSlotIdentity.offset);
  }
  // 10 slots times 6 scenegraph entries each, all distinct, gives 60 keys. All 10 GUIDs must
  // differ too.
  EXPECT_EQ(keyOwner.size(), 60);
  EXPECT_EQ(guids.size(), 10);
}

TEST(TenSlots, EachPosterOfTheNotesObjectResolvesWithItsSlotsKeysAndTenShareNoKey) {
  ExpectTenPostersApart(PackageOf(NoteSlot01Resources()));
}

TEST(TenSlots, EachPosterOfTheShippedTemplateResolvesWithItsSlotsKeysAndTenShareNoKey) {
  const QByteArray shipped = ShippedTemplate();
  const TemplateReport report = DescribeTemplate(shipped);
  EXPECT_TRUE(report.problems.isEmpty()) << Joined(report.problems);
  EXPECT_TRUE(report.warnings.isEmpty()) << Joined(report.warnings);
  ExpectTenPostersApart(shipped);
}

// The generator, told the slot, writes the same names and keys the import finds by reading.
TEST(TenSlots, TheImportsSlotNamesEqualTheGeneratorsTemplateForThatSlot) {
  const QByteArray shipped = ShippedTemplate();
  for (int slot = 1; slot <= 10; ++slot) {
    templategen::TemplateDescription description;
    description.slot = QByteArray::number(slot).rightJustified(2, '0');
    QByteArray renamed = shipped;
    WriteSlotNames(renamed, QString::fromLatin1(description.slot));
    // The first byte of the little-endian GUID is the slot, so slot 8 makes 0xEC15B608. Together
    // with the renaming, this must equal the generator's package byte for byte.
    renamed[layout::kSlotIdentity.offset] = char(slot);
    EXPECT_EQ(renamed, templategen::BuildTemplatePackage(description).value()) << "slot " << slot;
  }
}

TEST(TenSlots, TheImportChangesOnlyTheSlotDigitsAndTheKeysBesideTheLayout) {
  const QByteArray templateBytes = PackageOf(NoteSlot01Resources());
  const TemplateReport report = DescribeTemplate(templateBytes);
  const ScenegraphReport scene = ReadScenegraph(templateBytes, *report.index);
  QSet<qint64> allowed;
  // The bytes allowed to change are both digit bytes of each name, the 4 bytes of each instance
  // and resource id the reader found, and every layout field.
  for (const qint64 at : scene.slotDigitsAt) allowed << at << at + 1;
  for (const KeySpot& key : scene.keys) {
    for (int i = 0; i < 4; ++i) allowed << key.instanceAt + i << key.resourceIdAt + i;
  }
  for (const auto& f : {layout::kTextureArea, layout::kSlotIdentity, layout::kPosterNameField,
                        layout::kAuthorNameField, layout::kPriceField, layout::kFunRatingField,
                        layout::kRoomRatingField}) {
    for (int i = 0; i < f.width; ++i) allowed << f.offset + i;
  }
  const QByteArray poster = PosterFor(templateBytes, 7);
  int changedOutsideLayout = 0;
  for (qint64 i = 0; i < poster.size(); ++i) {
    if (poster[i] == templateBytes[i]) continue;
    EXPECT_TRUE(allowed.contains(i)) << "byte " << i << " changed";
    // Only changes outside the texture area are counted here. Going from "01" to "07" changes only
    // the second digit of each of the 15 pairs, which gives 15 changes, so more than 15 also needs
    // a changed key or field.
    if (i < layout::kTextureArea.offset || i >= layout::kTextureArea.end()) ++changedOutsideLayout;
  }
  EXPECT_GT(changedOutsideLayout, 15);
  // Slot 01 into slot 01 changes no name and no key.
  const QByteArray same = PosterFor(templateBytes, 1);
  // Writing slot 01 over slot 01 leaves every digit pair as it is.
  for (const qint64 at : scene.slotDigitsAt) EXPECT_EQ(same.mid(at, 2), QByteArray("01"));
}

TEST(TenSlots, ATemplateWithoutSlotDigitsIsPatchedByTheLayoutAloneAndWarned) {
  // This template has no slot digits and no model-name list. The description warns about both but
  // does not refuse it.
  const QByteArray templateBytes = PackageOf(FiveResourceResources());
  const TemplateReport report = DescribeTemplate(templateBytes);
  EXPECT_TRUE(report.problems.isEmpty()) << Joined(report.problems);
  EXPECT_TRUE(std::any_of(report.warnings.begin(), report.warnings.end(), [](const QString& w) {
    return w.contains(QStringLiteral("will share one picture"));
  })) << Joined(report.warnings);
  EXPECT_TRUE(std::any_of(report.warnings.begin(), report.warnings.end(), [](const QString& w) {
    return w.contains(QStringLiteral("no model-name list"));
  })) << Joined(report.warnings);

  for (const int slot : {1, 7, 10}) {
    const QByteArray poster = PosterFor(templateBytes, slot);
    QByteArray byLayout = templateBytes;
    // The layout alone, written here byte by byte.
    byLayout.replace(layout::kTextureArea.offset, layout::kTopLevelBytes,
                     Texture().mid(layout::kDdsHeaderSize, layout::kTopLevelBytes));
    // The GUID's low byte takes the slot number.
    byLayout[layout::kSlotIdentity.offset] = char(slot);
    // The default values: a name, and no author (its field keeps the template's bytes).
    const QByteArray name = "Poster Name";
    byLayout.replace(layout::kPosterNameField.offset, name.size(), name);
    // The default price 1000 is 0x03E8, written low byte first.
    byLayout[layout::kPriceField.offset] = char(0xE8);
    byLayout[layout::kPriceField.offset + 1] = char(0x03);
    byLayout[layout::kFunRatingField.offset] = 1;
    byLayout[layout::kRoomRatingField.offset] = 1;
    // No other byte may differ, since this template has no slot names or scenegraph keys for the
    // import to rewrite.
    EXPECT_EQ(poster, byLayout) << "slot " << slot;
  }
}

}  // namespace
}  // namespace velvane::notefixture
