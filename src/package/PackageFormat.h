#pragma once

// The parts of the game's package format (DBPF 1.1 with a 7.x index) that the template uses,
// named once for the reader in the core and the generator of the shipped template. All
// integers in a package are little-endian.

#include <cstdint>

namespace velvane::dbpf {

// The 96-byte header at the start of every package.
inline constexpr int kHeaderSize = 96;
inline constexpr char kMagic[] = "DBPF";
inline constexpr int kMajorVersionAt = 4;
inline constexpr int kMinorVersionAt = 8;
inline constexpr int kIndexMajorVersionAt = 32;
inline constexpr int kIndexEntryCountAt = 36;
inline constexpr int kIndexOffsetAt = 40;
inline constexpr int kIndexSizeAt = 44;
inline constexpr int kHoleCountAt = 48;
inline constexpr int kHoleTableOffsetAt = 52;
inline constexpr int kHoleTableSizeAt = 56;
// Read only when the package's minor version is 1 or more: 2 means 24-byte index entries
// (with a resource id), anything else the older 20-byte entries.
inline constexpr int kIndexMinorVersionAt = 60;

inline constexpr std::uint32_t kMajorVersion = 1;
inline constexpr std::uint32_t kMinorVersion = 1;
inline constexpr std::uint32_t kIndexMajorVersion = 7;
inline constexpr std::uint32_t kIndexMinorVersionLong = 2;
inline constexpr int kLongEntrySize = 24;   // type, group, instance, resource id, offset, size
inline constexpr int kShortEntrySize = 20;  // type, group, instance, offset, size
inline constexpr int kHoleEntrySize = 8;    // offset, size

// A resource body whose bytes 4 and 5 are 10 FB is taken for compressed data by some readers,
// whatever the directory of compressed files says.
inline constexpr int kCompressionSignatureAt = 4;
inline constexpr std::uint8_t kCompressionSignature[2] = {0x10, 0xFB};

// Resource types.
inline constexpr std::uint32_t kTypeObjd = 0x4F424A44;
inline constexpr std::uint32_t kTypeObjf = 0x4F424A66;
inline constexpr std::uint32_t kTypeCtss = 0x43545353;
inline constexpr std::uint32_t kTypeStr = 0x53545223;
inline constexpr std::uint32_t kTypeTtas = 0x54544173;
inline constexpr std::uint32_t kTypeDir = 0xE86B1EEF;
inline constexpr std::uint32_t kTypeCres = 0xE519C933;
inline constexpr std::uint32_t kTypeShpe = 0xFC6EB1F7;
inline constexpr std::uint32_t kTypeGmnd = 0x7BA3838C;
inline constexpr std::uint32_t kTypeGmdc = 0xAC4F8687;
inline constexpr std::uint32_t kTypeTxmt = 0x49596978;
inline constexpr std::uint32_t kTypeTxtr = 0x1C4A276C;
inline constexpr std::uint32_t kTypeLifo = 0xED534136;
inline constexpr std::uint32_t kTypeMmat = 0x4C697E5A;
inline constexpr std::uint32_t kTypeBhav = 0x42484156;

// The text list that names the object's models lives at this instance in the object's group;
// the OBJD's default graphic picks its entry.
inline constexpr std::uint32_t kModelNamesInstance = 0x85;

// Groups: scenegraph resources of custom content live in 0x1C050000, everything else of an
// object in the package-local group.
inline constexpr std::uint32_t kGroupLocal = 0xFFFFFFFF;
inline constexpr std::uint32_t kGroupCustomScenegraph = 0x1C050000;

}  // namespace velvane::dbpf

// The object definition: a 64-byte internal name, then 108 16-bit fields (field i at byte
// 0x40 + 2 i; a 32-bit value takes two fields, low word first), then a 32-bit length and the
// name again.
namespace velvane::objd {
inline constexpr int kNameSize = 0x40;
inline constexpr int kFieldCount = 108;
inline constexpr int FieldAt(int index) { return kNameSize + 2 * index; }
inline constexpr int kFieldsEnd = FieldAt(kFieldCount);  // 0x118

inline constexpr int kVersion = FieldAt(0);  // 32-bit
// Defaults of the placement data the object's init behaviour otherwise sets (same bits).
inline constexpr int kDefaultWallAdjacentFlags = FieldAt(3);
inline constexpr int kDefaultPlacementFlags = FieldAt(4);
inline constexpr int kDefaultWallPlacementFlags = FieldAt(5);
inline constexpr int kDefaultAllowedHeightFlags = FieldAt(6);
inline constexpr int kInteractionTableId = FieldAt(7);
inline constexpr int kObjectType = FieldAt(9);
inline constexpr int kUseDefaultPlacementFlags = FieldAt(12);
inline constexpr int kGuid = FieldAt(14);   // 32-bit, 0x5C
inline constexpr int kPrice = FieldAt(18);  // 0x64
inline constexpr int kRoomSortFlags = FieldAt(39);
inline constexpr int kFunctionSortFlags = FieldAt(40);
inline constexpr int kCatalogueStringsId = FieldAt(41);  // the CTSS instance
inline constexpr int kOriginalGuid = FieldAt(70);        // 32-bit
inline constexpr int kDefaultGraphic = FieldAt(72);      // the entry of the model names
inline constexpr int kRatingFun = FieldAt(87);           // 0xEE
inline constexpr int kRatingRoom = FieldAt(88);          // 0xF0
inline constexpr int kFunctionSubSort = FieldAt(94);
inline constexpr int kObjectType3d = FieldAt(99);

inline constexpr std::uint32_t kVersionBaseGame = 0x8B;
inline constexpr std::uint16_t kTypeNormal = 4;  // an ordinary buyable object
inline constexpr std::uint16_t kFunctionDecorative = 0x20;
inline constexpr std::uint16_t kSubSortWallHanging = 0x01;  // under Decorative
inline constexpr std::uint16_t kRoomBedroom = 0x02;
inline constexpr std::uint16_t kRoomLivingRoom = 0x08;
inline constexpr std::uint16_t kRoomStudy = 0x80;
}  // namespace velvane::objd

// Text lists (STR#, CTSS, ...): a 64-byte name, a 16-bit format code, a 16-bit entry count,
// then per entry a language byte, a value and a description, both ending in NUL. Entries of
// all languages are concatenated; an entry's string number counts within its language.
namespace velvane::textlist {
inline constexpr int kNameSize = 0x40;
inline constexpr std::uint16_t kFormatCode = 0xFFFD;
inline constexpr int kEntriesAt = kNameSize + 4;
inline constexpr std::uint8_t kLanguageEnglishUs = 1;
// In the catalogue text, string 0 is the title shown in Buy mode and string 1 its description.
inline constexpr int kCatalogueTitle = 0;
inline constexpr int kCatalogueDescription = 1;
}  // namespace velvane::textlist

// Scenegraph resources (TXTR, TXMT, ...) are resource collections: an optional version mark
// 0xFFFF0001 (then each link is group, instance, resource id, type; otherwise group,
// instance, type), a link count and the links, a block count and the block ids, then the
// blocks. Each block is its name as a 7-bit-length string, its id and version, and an
// embedded cSGResource naming the resource.
namespace velvane::rcol {
inline constexpr std::uint32_t kVersionMark = 0xFFFF0001;
inline constexpr int kLongLinkSize = 16;
inline constexpr int kShortLinkSize = 12;
inline constexpr char kResourceBlockName[] = "cSGResource";
inline constexpr std::uint32_t kResourceBlockId = 0;
inline constexpr std::uint32_t kResourceBlockVersion = 2;

inline constexpr char kImageBlockName[] = "cImageData";
inline constexpr std::uint32_t kImageBlockId = 0x1C4A276C;
inline constexpr std::uint32_t kImageBlockVersion = 9;  // 7 and 8 are read as well
inline constexpr std::uint32_t kImageFormatDxt5 = 8;
inline constexpr std::uint8_t kLevelEmbedded = 0;
inline constexpr std::uint8_t kLevelLifoReference = 1;
inline constexpr std::uint32_t kCreatorNone = 0xFFFFFFFF;

inline constexpr char kMaterialBlockName[] = "cMaterialDefinition";
inline constexpr std::uint32_t kMaterialBlockId = 0x49596978;
inline constexpr std::uint32_t kMaterialBlockVersion = 11;

// The blocks of the model: names, ids and the versions the game's own files carry. Blocks
// with id 0 are only ever embedded in other blocks.
struct BlockType {
  const char* name;
  std::uint32_t id;
  std::uint32_t version;
};
inline constexpr BlockType kResourceNode{"cResourceNode", 0xE519C933, 7};
inline constexpr BlockType kDataListExtension{"cDataListExtension", 0x6A836D56, 1};
inline constexpr BlockType kExtension{"cExtension", 0, 3};
inline constexpr BlockType kShapeRefNode{"cShapeRefNode", 0x65245517, 20};
inline constexpr BlockType kRenderableNode{"cRenderableNode", 0, 5};
inline constexpr BlockType kBoundedNode{"cBoundedNode", 0, 5};
inline constexpr BlockType kTransformNode{"cTransformNode", 0x65246462, 7};
inline constexpr BlockType kCompositionTreeNode{"cCompositionTreeNode", 0, 11};
inline constexpr BlockType kObjectGraphNode{"cObjectGraphNode", 0, 4};
inline constexpr BlockType kShape{"cShape", 0xFC6EB1F7, 8};
inline constexpr BlockType kReferentNode{"cReferentNode", 0, 1};
inline constexpr BlockType kGeometryNode{"cGeometryNode", 0x7BA3838C, 12};
inline constexpr BlockType kGeometryDataContainer{"cGeometryDataContainer", 0xAC4F8687, 4};

// An object reference: a presence byte, then (when present) whether the index counts blocks
// of this resource or its links, and the index.
inline constexpr std::uint8_t kReferenceToBlock = 0;
inline constexpr std::uint8_t kReferenceToLink = 1;

// Data list items (the payload of a cExtension).
inline constexpr std::uint8_t kDataList = 7;

// A resource node's purpose: an object's model.
inline constexpr std::uint32_t kPurposeObject = 12;

// Mesh elements: what the data of each element is, and how it is laid out.
inline constexpr std::uint32_t kElementPosition = 0x5B830781;
inline constexpr std::uint32_t kElementNormal = 0x3B83078B;
inline constexpr std::uint32_t kElementUv = 0xBB8307AB;
inline constexpr std::uint32_t kBlockFormatTwoFloats = 1;
inline constexpr std::uint32_t kBlockFormatThreeFloats = 2;
inline constexpr std::uint32_t kSetFormatMain = 0;
inline constexpr std::uint32_t kSetFormatNormals = 1;
inline constexpr std::uint32_t kSetFormatMapping = 2;
inline constexpr std::uint32_t kSetFormatSecondary = 3;
inline constexpr std::uint32_t kPrimitiveTriangleList = 2;
inline constexpr std::uint32_t kGroupOpaque = 0xFFFFFFFF;
}  // namespace velvane::rcol

// Object behaviour: the function table (OBJf) names, per entry point, a guard and an action
// behaviour (BHAV); entry 0 runs when the object is created.
namespace velvane::behaviour {
inline constexpr int kNameSize = 0x40;
inline constexpr int kObjfInit = 0;
inline constexpr std::uint16_t kFirstLocalBhav = 0x1000;  // below: global, from 0x2000: shared
// Behaviour trees written with 23-byte nodes: opcode, true and false targets, node version,
// 16 operand bytes.
inline constexpr std::uint16_t kSignature = 0x8007;
inline constexpr std::uint16_t kReturnError = 0xFFFC;
inline constexpr std::uint16_t kReturnTrue = 0xFFFD;
inline constexpr std::uint16_t kReturnFalse = 0xFFFE;
inline constexpr std::uint16_t kOpcodeExpression = 0x0002;
// Expression operands: left datum, right datum, signed flag, operator, left owner, right owner.
inline constexpr std::uint8_t kOperatorAssign = 5;
inline constexpr std::uint8_t kOwnerMyObjectData = 3;
inline constexpr std::uint8_t kOwnerLiteral = 7;
// The object's placement data (the OBJD's defaults hold the first four).
inline constexpr std::uint16_t kDataAllowedHeightFlags = 0x04;
inline constexpr std::uint16_t kDataWallPlacementFlags = 0x0D;
inline constexpr std::uint16_t kDataPlacementFlags = 0x2A;
inline constexpr std::uint16_t kDataExclusivePlacementFlags = 0x3F;
}  // namespace velvane::behaviour
