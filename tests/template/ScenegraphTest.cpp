// The scenegraph chain as the game follows it, the name hashes that key it, and the slot
// names the import writes: checked on packages made of the note's own bytes.

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <functional>

#include "NoteResources.h"
#include "poster/PackageFormat.h"
#include "poster/PackageIndex.h"
#include "poster/Scenegraph.h"
#include "poster/ScenegraphKeys.h"
#include "poster/TemplateCheck.h"
#include "poster/TemplateLayout.h"
#include "poster/TemplatePatch.h"

namespace velvane::notefixture {
namespace {

using templategen::ResourceSpec;

std::string Joined(const QStringList& lines) { return lines.join('\n').toStdString(); }

// --- Hashes ----------------------------------------------------------------------------

TEST(ScenegraphKeys, HashesMatchTheNotesVectorsAndRealGameEntries) {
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
  EXPECT_EQ(ScenegraphResourceId(written), 0xBA61D412u);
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

  const ScenegraphReport scene = ReadScenegraph(bytes, report.index);
  EXPECT_EQ(scene.modelName, QByteArray("##0x1c050000!velvaneposter01"));
  // STR# 1, CRES 2 (name, tag), SHPE 3, GMND 2, GMDC 1, TXMT 4, TXTR 2 (name twice).
  EXPECT_EQ(scene.slotDigitsAt.size(), 15);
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
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

int Find(const QVector<ResourceSpec>& resources, quint32 type) {
  for (int i = 0; i < resources.size(); ++i) {
    if (resources[i].type == type) return i;
  }
  return -1;
}

// Replaces text of the same length inside one resource.
Damage Replace(quint32 type, const QByteArray& from, const QByteArray& to) {
  return [=](QVector<ResourceSpec>& r) {
    QByteArray& bytes = r[Find(r, type)].bytes;
    ASSERT_GE(bytes.indexOf(from), 0);
    bytes.replace(bytes.indexOf(from), from.size(), to);
  };
}

class DamagedChain : public testing::TestWithParam<DamageCase> {};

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

// --- Ten slots -------------------------------------------------------------------------

// The keys of the note's table for slot NN: CRES, SHPE, GMND, GMDC, TXMT, TXTR, each
// instance then resource id.
const quint32 kSlotKeys[10][12] = {
    {0xFF9E4145, 0xC5099936, 0xFFBFE24C, 0xF318AC77, 0xFF4137BE, 0xE1A9B0CD, 0xFF2BB58F, 0xD5543D95,
     0xFF2407FB, 0x305E56DF, 0xFFF96304, 0xBA61D412},
    {0xFFC57C02, 0xE8718EBE, 0xFFE4DF0B, 0xDE60BBFF, 0xFF26762C, 0x91717183, 0xFF4CF41D, 0xA58CFCDB,
     0xFF82C395, 0xF846059C, 0xFF5FA76A, 0x72798751},
    {0xFFF3973F, 0xF35983C6, 0xFFD23436, 0xC548B687, 0xFF868D0B, 0xBEC6CEB9, 0xFFEC0F3A, 0x8A3B43E1,
     0xFFE0804F, 0xBFB1CB5D, 0xFF3DE4B0, 0x358E4990},
    {0xFF73068C, 0xB281A1AE, 0xFF52A585, 0x849094EF, 0xFFE8F508, 0x70C0F31F, 0xFF827739, 0x443D7E47,
     0xFF4907B2, 0x6CB7BEAD, 0xFF94634D, 0xE6883C60},
    {0xFF45EDB1, 0xA9A9ACD6, 0xFF644EB8, 0x9FB89997, 0xFF480E2F, 0x5F774C25, 0xFF228C1E, 0x6B8AC17D,
     0xFF2B4468, 0x2B40706C, 0xFFF62097, 0xA17FF2A1},
    {0xFF1ED0F6, 0x84D1BB5E, 0xFF3F73FF, 0xB2C08E1F, 0xFF2F4FBD, 0x2FAF8D6B, 0xFF45CD8C, 0x1B520033,
     0xFF8D8006, 0xE358232F, 0xFF50E4F9, 0x6967A1E2},
    {0xFF283BCB, 0x9FF9B626, 0xFF0998C2, 0xA9E88367, 0xFF8FB49A, 0x00183251, 0xFFE536AB, 0x34E5BF09,
     0xFFEFC3DC, 0xA4AFEDEE, 0xFF32A723, 0x2E906F23},
    {0xFF99BF6B, 0x0761FF8E, 0xFFB81C62, 0x3170CACF, 0xFFF3BFBB, 0xB762EB90, 0xFF993D8A, 0x839F66C8,
     0xFF58C307, 0x4195D578, 0xFF85A7F8, 0xCBAA57B5},
    {0xFFAF5456, 0x1C49F2F6, 0xFF8EF75F, 0x2A58C7B7, 0xFF53449C, 0x98D554AA, 0xFF39C6AD, 0xAC28D9F2,
     0xFF3A80DD, 0x06621BB9, 0xFFE7E422, 0x8C5D9974},
    {0xFF933BF4, 0x9176FC5F, 0xFFB298FD, 0xA767C91E, 0xFF257DD4, 0xD9CD3EAA, 0xFF4FFFE5, 0xED30B3F2,
     0xFF9A3917, 0xAAA6796C, 0xFF475DE8, 0x2099FBA1},
};
const quint32 kSlotTypes[6] = {dbpf::kTypeCres, dbpf::kTypeShpe, dbpf::kTypeGmnd,
                               dbpf::kTypeGmdc, dbpf::kTypeTxmt, dbpf::kTypeTxtr};

QByteArray Texture() {
  QByteArray dds(layout::kMinTextureFileSize, '\x33');
  return dds;
}

QByteArray PosterFor(const QByteArray& templateBytes, int slot) {
  QByteArray bytes = templateBytes;
  PosterValues values;
  values.slot = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
  PatchTemplate(bytes, Texture(), values);
  return bytes;
}

TEST(TenSlots, EachPosterResolvesWithItsSlotsKeysAndTenShareNoKeyOutsideTheLocalGroup) {
  const QByteArray templateBytes = PackageOf(NoteSlot01Resources());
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
    EXPECT_EQ(ReadScenegraph(poster, report.index).modelName,
              "##0x1c050000!velvaneposter" + digits);
    for (const PackageEntry& e : report.index.entries) {
      if (e.group == dbpf::kGroupLocal) continue;
      const QString key =
          QStringLiteral("%1/%2/%3/%4").arg(e.type).arg(e.group).arg(e.instance).arg(e.resourceId);
      EXPECT_FALSE(keyOwner.contains(key)) << "shared with slot " << keyOwner.value(key);
      keyOwner.insert(key, slot);
      for (int t = 0; t < 6; ++t) {
        if (e.type != kSlotTypes[t]) continue;
        EXPECT_EQ(e.instance, kSlotKeys[slot - 1][2 * t]) << ResourceTypeName(e.type).toStdString();
        EXPECT_EQ(e.resourceId, kSlotKeys[slot - 1][2 * t + 1])
            << ResourceTypeName(e.type).toStdString();
      }
    }
    guids << qFromLittleEndian<quint32>(poster.constData() + layout::kSlotIdentity.offset);
  }
  EXPECT_EQ(keyOwner.size(), 60);
  EXPECT_EQ(guids.size(), 10);
}

TEST(TenSlots, TheImportChangesOnlyTheSlotDigitsAndTheKeysBesideTheLayout) {
  const QByteArray templateBytes = PackageOf(NoteSlot01Resources());
  const TemplateReport report = DescribeTemplate(templateBytes);
  const ScenegraphReport scene = ReadScenegraph(templateBytes, report.index);
  QSet<qint64> allowed;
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
    if (i < layout::kTextureArea.offset || i >= layout::kTextureArea.end()) ++changedOutsideLayout;
  }
  EXPECT_GT(changedOutsideLayout, 15);
  // Slot 01 into slot 01 changes no name and no key.
  const QByteArray same = PosterFor(templateBytes, 1);
  for (const qint64 at : scene.slotDigitsAt) EXPECT_EQ(same.mid(at, 2), QByteArray("01"));
}

TEST(TenSlots, ATemplateWithoutSlotDigitsIsPatchedByTheLayoutAloneAndWarned) {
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
    byLayout[layout::kSlotIdentity.offset] = char(slot);
    const QByteArray name = "Poster Name", author = "Author Name";
    byLayout.replace(layout::kPosterNameField.offset, name.size(), name);
    byLayout.replace(layout::kAuthorNameField.offset, author.size(), author);
    byLayout[layout::kPriceField.offset] = char(0xE8);
    byLayout[layout::kPriceField.offset + 1] = char(0x03);
    byLayout[layout::kFunRatingField.offset] = 1;
    byLayout[layout::kRoomRatingField.offset] = 1;
    EXPECT_EQ(poster, byLayout) << "slot " << slot;
  }
}

}  // namespace
}  // namespace velvane::notefixture
