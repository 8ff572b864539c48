// The object's model in the template: the keys each slot's names hash to, what differs
// between the templates of two slots, bytes written independently of this generator, and
// which resource each setting of the description changes.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QMap>
#include <QSet>
#include <QtEndian>
#include <array>
#include <cstring>
#include <functional>

#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/TemplateCheck.h"
#include "package/TemplateLayout.h"
#include "template/ScenegraphNames.h"
#include "template/TemplatePackage.h"

namespace velvane::templategen {
namespace {

// Reads a little-endian 32-bit word at byte `at`.
quint32 U32(const QByteArray& bytes, qint64 at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Records a build error as a test failure and returns an empty array in that case, so the caller
// always gets bytes.
QByteArray Build(const TemplateDescription& description) {
  const Result<QByteArray> built = BuildTemplatePackage(description);
  EXPECT_TRUE(built.error().isEmpty()) << built.error().toStdString();
  return built ? *built : QByteArray();
}

// A default description with only the slot set, so each slot build differs from the shipped one in
// nothing else.
TemplateDescription ForSlot(const char* slot) {
  TemplateDescription d;
  d.slot = slot;
  return d;
}

// Returns the first entry of that type in index order, or nullptr when the package has none.
const PackageEntry* Find(const PackageIndex& index, quint32 type) {
  for (const PackageEntry& e : index.entries) {
    if (e.type == type) return &e;
  }
  return nullptr;
}

// The six scenegraph resources in the order of the key table below.
constexpr std::array<quint32, 6> kScenegraphTypes = {dbpf::kTypeCres, dbpf::kTypeShpe,
                                                     dbpf::kTypeGmnd, dbpf::kTypeGmdc,
                                                     dbpf::kTypeTxmt, dbpf::kTypeTxtr};

// One slot's expected GUID and its instance and resource id for each scenegraph type, with rows in
// kScenegraphTypes order.
struct SlotKeys {
  const char* slot;
  quint32 guid;
  std::array<std::array<quint32, 2>, 6> keys;  // instance, resource id
};

void PrintTo(const SlotKeys& c, std::ostream* os) { *os << "slot " << c.slot; }

class SlotTemplate : public testing::TestWithParam<SlotKeys> {};

// Keys worked out by hand from the names, independently of this generator.
TEST_P(SlotTemplate, CarriesItsSlotsGuidKeysAndLinks) {
  // The GUID's low byte is the slot number: "10" expects 0xEC15B60A.
  const SlotKeys& c = GetParam();
  const QByteArray bytes = Build(ForSlot(c.slot));
  // CheckTemplate runs a second time only to print the problems when the first check fails.
  EXPECT_TRUE(CheckTemplate(bytes).isEmpty()) << CheckTemplate(bytes).join('\n').toStdString();
  EXPECT_EQ(U32(bytes, layout::kSlotIdentity.offset), c.guid);

  const PackageIndex index = ReadPackageIndex(bytes).value();
  // Every scenegraph type must be present, lie in the custom scenegraph group, and carry exactly
  // the instance and resource id of its row.
  for (size_t i = 0; i < kScenegraphTypes.size(); ++i) {
    const PackageEntry* e = Find(index, kScenegraphTypes[i]);
    ASSERT_NE(e, nullptr) << ResourceTypeName(kScenegraphTypes[i]).toStdString();
    EXPECT_EQ(e->group, dbpf::kGroupCustomScenegraph);
    EXPECT_EQ(e->instance, c.keys[i][0]) << ResourceTypeName(e->type).toStdString();
    EXPECT_EQ(e->resourceId, c.keys[i][1]) << ResourceTypeName(e->type).toStdString();
  }
  // The resource node links the shape, the geometry node the mesh: group, instance, resource
  // id and type right after the version mark and the link count.
  const struct {
    quint32 from, to;
    // Row index into the key table: 1 is SHPE and 3 is GMDC, the targets of the two links.
    size_t key;
  } links[] = {{dbpf::kTypeCres, dbpf::kTypeShpe, 1}, {dbpf::kTypeGmnd, dbpf::kTypeGmdc, 3}};
  for (const auto& link : links) {
    // The loop above has already returned from the test through ASSERT_NE if CRES or GMND were
    // missing, so Find is not null here.
    const qint64 at = Find(index, link.from)->offset;
    // Reads the link count at +4, then the link's group, instance, resource id and type at +8,
    // +12, +16 and +20.
    EXPECT_EQ(U32(bytes, at + 4), 1u);
    EXPECT_EQ(U32(bytes, at + 8), dbpf::kGroupCustomScenegraph);
    EXPECT_EQ(U32(bytes, at + 12), c.keys[link.key][0]);
    EXPECT_EQ(U32(bytes, at + 16), c.keys[link.key][1]);
    EXPECT_EQ(U32(bytes, at + 20), link.to);
  }
}

// One layout serves every slot: the per-slot rewrite of the shipped template changes the two
// digits after each "velvaneposter", the GUID's low byte, the keys of the index and the
// keys of the two links, and nothing else.
TEST_P(SlotTemplate, DiffersFromTheShippedSlotOnlyInDigitsGuidAndKeys) {
  // The default description builds the shipped slot, kShippedSlot.
  const QByteArray shipped = BuildTemplatePackage().value();
  const QByteArray other = Build(ForSlot(GetParam().slot));
  // Same size is required because the check below compares byte by byte at equal positions.
  ASSERT_EQ(other.size(), shipped.size());

  // Only the first byte of the slot identity may differ: slot GUIDs differ only in their low byte,
  // which little-endian storage puts first.
  QSet<qint64> mayDiffer = {layout::kSlotIdentity.offset};
  const QByteArray stem = "velvaneposter" + QByteArray(kShippedSlot);
  int names = 0;
  // The slot's two digits are the last two bytes of each match; with a 15-byte stem found at `at`,
  // they are at+13 and at+14. Searching on from at + 1 finds every occurrence.
  for (qint64 at = shipped.indexOf(stem); at >= 0; at = shipped.indexOf(stem, at + 1), ++names) {
    mayDiffer << at + stem.size() - 2 << at + stem.size() - 1;
  }
  // 15 names in all, counted per resource type in the order the trailing comment lists.
  EXPECT_EQ(names, 1 + 2 + 3 + 2 + 1 + 4 + 2);  // STR#, CRES, SHPE, GMND, GMDC, TXMT, TXTR
  // The other slot's build must carry its own digits in the same number of names.
  EXPECT_EQ(other.count("velvaneposter" + QByteArray(GetParam().slot)), names);

  const PackageIndex index = ReadPackageIndex(shipped).value();
  for (int i = 0; i < index.entries.size(); ++i) {
    const PackageEntry& e = index.entries[i];
    if (e.group != dbpf::kGroupCustomScenegraph) continue;
    // Bytes 8 to 15 of an index entry are its instance and resource id, fields 2 and 3 at four
    // bytes each.
    const qint64 entryAt = index.indexOffset + i * index.entrySize;
    for (int b = 8; b < 16; ++b) mayDiffer << entryAt + b;  // instance, resource id
    // CRES and GMND carry the link, whose instance and resource id sit at +12 to +19 of the body,
    // as the link test reads them.
    if (e.type == dbpf::kTypeCres || e.type == dbpf::kTypeGmnd) {
      for (int b = 12; b < 20; ++b) mayDiffer << e.offset + b;  // the link's
    }
  }
  // The check is one-way: a byte allowed to differ may still be equal, but any differing byte
  // outside the set fails.
  for (qint64 at = 0; at < shipped.size(); ++at) {
    if (shipped[at] != other[at]) {
      ASSERT_TRUE(mayDiffer.contains(at)) << "byte " << at;
    }
  }
}

// Per-slot expectations for both SlotTemplate tests; the keys come from the hand-worked table and
// are not derived here.
INSTANTIATE_TEST_SUITE_P(Slots, SlotTemplate,
                         testing::Values(SlotKeys{"01",
                                                  0xEC15B601,
                                                  {{{0xFF9E4145, 0xC5099936},
                                                    {0xFFBFE24C, 0xF318AC77},
                                                    {0xFF4137BE, 0xE1A9B0CD},
                                                    {0xFF2BB58F, 0xD5543D95},
                                                    {0xFF2407FB, 0x305E56DF},
                                                    {0xFFF96304, 0xBA61D412}}}},
                                         SlotKeys{"02",
                                                  0xEC15B602,
                                                  {{{0xFFC57C02, 0xE8718EBE},
                                                    {0xFFE4DF0B, 0xDE60BBFF},
                                                    {0xFF26762C, 0x91717183},
                                                    {0xFF4CF41D, 0xA58CFCDB},
                                                    {0xFF82C395, 0xF846059C},
                                                    {0xFF5FA76A, 0x72798751}}}},
                                         SlotKeys{"03",
                                                  0xEC15B603,
                                                  {{{0xFFF3973F, 0xF35983C6},
                                                    {0xFFD23436, 0xC548B687},
                                                    {0xFF868D0B, 0xBEC6CEB9},
                                                    {0xFFEC0F3A, 0x8A3B43E1},
                                                    {0xFFE0804F, 0xBFB1CB5D},
                                                    {0xFF3DE4B0, 0x358E4990}}}},
                                         SlotKeys{"04",
                                                  0xEC15B604,
                                                  {{{0xFF73068C, 0xB281A1AE},
                                                    {0xFF52A585, 0x849094EF},
                                                    {0xFFE8F508, 0x70C0F31F},
                                                    {0xFF827739, 0x443D7E47},
                                                    {0xFF4907B2, 0x6CB7BEAD},
                                                    {0xFF94634D, 0xE6883C60}}}},
                                         SlotKeys{"05",
                                                  0xEC15B605,
                                                  {{{0xFF45EDB1, 0xA9A9ACD6},
                                                    {0xFF644EB8, 0x9FB89997},
                                                    {0xFF480E2F, 0x5F774C25},
                                                    {0xFF228C1E, 0x6B8AC17D},
                                                    {0xFF2B4468, 0x2B40706C},
                                                    {0xFFF62097, 0xA17FF2A1}}}},
                                         SlotKeys{"06",
                                                  0xEC15B606,
                                                  {{{0xFF1ED0F6, 0x84D1BB5E},
                                                    {0xFF3F73FF, 0xB2C08E1F},
                                                    {0xFF2F4FBD, 0x2FAF8D6B},
                                                    {0xFF45CD8C, 0x1B520033},
                                                    {0xFF8D8006, 0xE358232F},
                                                    {0xFF50E4F9, 0x6967A1E2}}}},
                                         SlotKeys{"07",
                                                  0xEC15B607,
                                                  {{{0xFF283BCB, 0x9FF9B626},
                                                    {0xFF0998C2, 0xA9E88367},
                                                    {0xFF8FB49A, 0x00183251},
                                                    {0xFFE536AB, 0x34E5BF09},
                                                    {0xFFEFC3DC, 0xA4AFEDEE},
                                                    {0xFF32A723, 0x2E906F23}}}},
                                         SlotKeys{"08",
                                                  0xEC15B608,
                                                  {{{0xFF99BF6B, 0x0761FF8E},
                                                    {0xFFB81C62, 0x3170CACF},
                                                    {0xFFF3BFBB, 0xB762EB90},
                                                    {0xFF993D8A, 0x839F66C8},
                                                    {0xFF58C307, 0x4195D578},
                                                    {0xFF85A7F8, 0xCBAA57B5}}}},
                                         SlotKeys{"09",
                                                  0xEC15B609,
                                                  {{{0xFFAF5456, 0x1C49F2F6},
                                                    {0xFF8EF75F, 0x2A58C7B7},
                                                    {0xFF53449C, 0x98D554AA},
                                                    {0xFF39C6AD, 0xAC28D9F2},
                                                    {0xFF3A80DD, 0x06621BB9},
                                                    {0xFFE7E422, 0x8C5D9974}}}},
                                         SlotKeys{"10",
                                                  0xEC15B60A,
                                                  {{{0xFF933BF4, 0x9176FC5F},
                                                    {0xFFB298FD, 0xA767C91E},
                                                    {0xFF257DD4, 0xD9CD3EAA},
                                                    {0xFF4FFFE5, 0xED30B3F2},
                                                    {0xFF9A3917, 0xAAA6796C},
                                                    {0xFF475DE8, 0x2099FBA1}}}}),
                         [](const testing::TestParamInfo<SlotKeys>& info) {
                           // Names the cases slot01 to slot10.
                           return std::string("slot") + info.param.slot;
                         });

TEST(SlotTemplate, RefusesASlotThatIsNotTwoDigitsFrom01To10) {
  // Covers both ends of the range, too few and too many digits, a sign, letters, and an empty
  // slot.
  for (const char* slot : {"00", "11", "1", "010", "+1", "ab", ""}) {
    EXPECT_FALSE(BuildTemplatePackage(ForSlot(slot)).error().isEmpty()) << slot;
  }
}

// Digests of the slot-01 resources as written by hand from the community's descriptions of
// each layout, and read back by two readers built against the game's own files. The
// texture and catalogue text are our own and pinned by the whole package's digest.
TEST(ShippedTemplate, ModelResourcesEqualIndependentlyWrittenBytes) {
  // SHA-256 digests in lower-case hex, keyed by the name ResourceTypeName gives each type; they
  // are compared with toHex output, which is lower case too.
  const QMap<QString, QByteArray> reference = {
      {"OBJf", "d4abd232f1050c9f5cc35337572282c91f5453bb2f9a82811585db30233e521e"},
      {"OBJD", "859d869bd256ec712aea70ca3c2db4293b9059824721705f2f3ebefd903efbb9"},
      {"TXMT", "6ab26b1cb2b99b29c2e1cfbe1e5a72d73342a72aa4f9c397826639ea82fc6cad"},
      {"STR#", "8a35ffad1a02b4e75db9f56742c8f578d1044b592d214cfa2b87a4dd2bd24957"},
      {"CRES", "702ff94c6a60e844f9a9ddbe5885d3f0c1b91b8020fa645bc7b2a3dc6376ea3f"},
      {"SHPE", "b4ed93286b6883bae8ff9580a81d474489f78510e4f32ae4b5719e6711b0f90d"},
      {"GMND", "4bcafc802f34bfd72294b6491f4ebad6f21c9dbbd2d6001937faf547182c7570"},
      {"GMDC", "2a45bfc7811637b0accd38045bee43b1e0c6857141ce1153bfea93c31fc4b361"},
      {"BHAV", "fce07bdb6bc8f37b265b254167c77d451ac2783e1ff56933253afd81013f7d5e"},
  };
  const QByteArray bytes = BuildTemplatePackage().value();
  const PackageIndex index = ReadPackageIndex(bytes).value();
  QStringList seen;
  for (const PackageEntry& e : index.entries) {
    const QString type = ResourceTypeName(e.type);
    // Types without a reference digest, such as the texture and the catalogue text, are skipped.
    if (!reference.contains(type)) continue;
    seen << type;
    EXPECT_EQ(
        QCryptographicHash::hash(bytes.mid(e.offset, e.size), QCryptographicHash::Sha256).toHex(),
        reference[type])
        << type.toStdString();
  }
  // Counting every matching entry means that a missing type and a second entry of a listed type
  // both fail.
  EXPECT_EQ(seen.size(), reference.size());
}

// Reads `count` little-endian words from `at` and reinterprets each one's bits as a float through
// memcpy rather than a pointer cast.
QVector<float> Floats(const QByteArray& bytes, qint64 at, int count) {
  QVector<float> values;
  for (int i = 0; i < count; ++i) {
    const quint32 bits = U32(bytes, at + 4 * i);
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    values << v;
  }
  return values;
}

// Turning the front to -Y must turn the picture half a turn about the vertical axis: a
// mirror image instead would show the picture reversed on the wall.
TEST(PictureQuad, TheOtherFrontTurnsThePictureHalfATurnWithoutMirroringIt) {
  TemplateDescription turned;
  turned.frontIsPlusY = false;
  const QByteArray a = BuildTemplatePackage().value();
  const QByteArray b = Build(turned);
  const qint64 meshA = Find(ReadPackageIndex(a).value(), dbpf::kTypeGmdc)->offset;
  const qint64 meshB = Find(ReadPackageIndex(b).value(), dbpf::kTypeGmdc)->offset;
  // The mesh's name is 30 bytes in every slot: positions, normals and texture coordinates of
  // the 4 vertices follow the element headers at these places.
  const qint64 positionsAt = 0x7E, normalsAt = 0xCA, uvsAt = 0x116;
  // Twelve floats are the x, y and z of the four vertices.
  const QVector<float> pa = Floats(a, meshA + positionsAt, 12);
  const QVector<float> pb = Floats(b, meshB + positionsAt, 12);
  // Pins the default orientation, so the sign checks below compare against a known front and not
  // against two identical results.
  ASSERT_EQ(pa[0], 0.3f);  // the top left corner, seen from the room, at x = +0.3
  ASSERT_EQ(pa[2], 2.1f);
  // A half turn about the vertical axis negates both x and y and keeps z; a mirror would negate
  // only one of them.
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(pb[3 * v], -pa[3 * v]) << "vertex " << v;
    EXPECT_EQ(pb[3 * v + 1], -pa[3 * v + 1]) << "vertex " << v;
    EXPECT_EQ(pb[3 * v + 2], pa[3 * v + 2]) << "vertex " << v;
  }
  // na[1] is the y component of the first vertex's normal, which must point along the front: +1 by
  // default, -1 when turned.
  const QVector<float> na = Floats(a, meshA + normalsAt, 12);
  const QVector<float> nb = Floats(b, meshB + normalsAt, 12);
  EXPECT_EQ(na[1], 1.0f);
  EXPECT_EQ(nb[1], -1.0f);
  // Eight floats are the u and v of the four vertices; equal texture coordinates in both builds
  // mean the picture is placed the same way and not flipped.
  EXPECT_EQ(Floats(a, meshA + uvsAt, 8), Floats(b, meshB + uvsAt, 8));
  EXPECT_EQ(Floats(a, meshA + uvsAt, 8), QVector<float>({0, 0, 1, 0, 1, 1, 0, 1}));
}

// Each setting a player's report may ask to change touches only the resources it is about,
// and keeps every field of the patch where it is.
struct Setting {
  const char* name;
  std::function<void(TemplateDescription&)> change;
  // Types are named as ResourceTypeName gives them.
  QStringList changes;  // the types whose bytes change, in index order; "-BHAV" for gone
};

void PrintTo(const Setting& c, std::ostream* os) { *os << c.name; }

class DescriptionSetting : public testing::TestWithParam<Setting> {};

// Builds from a default description with one setting changed and compares each resource's body, by
// type, with the default build.
TEST_P(DescriptionSetting, ChangesOnlyItsResources) {
  TemplateDescription d;
  GetParam().change(d);
  const QByteArray changed = Build(d);
  EXPECT_TRUE(CheckTemplate(changed).isEmpty()) << CheckTemplate(changed).join('\n').toStdString();

  const QByteArray shipped = BuildTemplatePackage().value();
  const PackageIndex before = ReadPackageIndex(shipped).value();
  const PackageIndex after = ReadPackageIndex(changed).value();
  // Keyed by type, so if a type occurs more than once only its last entry's body is kept.
  QMap<quint32, QByteArray> afterBodies;
  for (const PackageEntry& e : after.entries) afterBodies[e.type] = changed.mid(e.offset, e.size);
  QStringList differing;
  // Walking the shipped index gives the index order that `changes` expects; a type that exists
  // only after the change is never listed.
  for (const PackageEntry& e : before.entries) {
    const QString type = ResourceTypeName(e.type);
    if (!afterBodies.contains(e.type)) {
      differing << "-" + type;
    } else if (afterBodies[e.type] != shipped.mid(e.offset, e.size)) {
      differing << type;
    }
  }
  EXPECT_EQ(differing, GetParam().changes);
}

// Each setting names every resource it changes. Flags used in both places change both OBJD and
// BHAV, the exclusive flags change only BHAV, and the default-flags switch changes only OBJD.
// Dropping the init behaviour removes BHAV and changes OBJf.
INSTANTIATE_TEST_SUITE_P(
    Settings, DescriptionSetting,
    testing::Values(
        Setting{"front_axis", [](auto& d) { d.frontIsPlusY = false; }, {"GMDC"}},
        Setting{"picture_distance", [](auto& d) { d.pictureDistance = 0.42f; }, {"GMDC"}},
        Setting{"cull_mode", [](auto& d) { d.cullMode = "cullClockwise"; }, {"TXMT"}},
        Setting{"bounding_mesh", [](auto& d) { d.boundingMesh = false; }, {"GMDC"}},
        Setting{"thumbnail_extension", [](auto& d) { d.thumbnailExtension = false; }, {"CRES"}},
        Setting{"placement_flags", [](auto& d) { d.placementFlags = 0x0003; }, {"OBJD", "BHAV"}},
        Setting{"wall_placement_flags",
                [](auto& d) { d.wallPlacementFlags = 0x0005; },
                {"OBJD", "BHAV"}},
        Setting{"allowed_height_flags",
                [](auto& d) { d.allowedHeightFlags = 0x0401; },
                {"OBJD", "BHAV"}},
        Setting{"exclusive_placement_flags",
                [](auto& d) { d.exclusivePlacementFlags = 0x0003; },
                {"BHAV"}},
        Setting{"use_default_placement_flags",
                [](auto& d) { d.useDefaultPlacementFlags = false; },
                {"OBJD"}},
        Setting{"init_behaviour", [](auto& d) { d.initBehaviour = false; }, {"OBJf", "-BHAV"}},
        Setting{"interaction_table", [](auto& d) { d.interactionTableId = 1; }, {"OBJD"}},
        Setting{"original_guid", [](auto& d) { d.originalGuid = 0xEC15B601; }, {"OBJD"}},
        Setting{"object_type_3d", [](auto& d) { d.objectType3d = 1; }, {"OBJD"}}),
    [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velvane::templategen
