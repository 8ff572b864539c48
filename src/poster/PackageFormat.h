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
inline constexpr int kObjectType = FieldAt(9);
inline constexpr int kGuid = FieldAt(14);   // 32-bit, 0x5C
inline constexpr int kPrice = FieldAt(18);  // 0x64
inline constexpr int kRoomSortFlags = FieldAt(39);
inline constexpr int kFunctionSortFlags = FieldAt(40);
inline constexpr int kCatalogueStringsId = FieldAt(41);  // the CTSS instance
inline constexpr int kOriginalGuid = FieldAt(70);        // 32-bit
inline constexpr int kRatingFun = FieldAt(87);           // 0xEE
inline constexpr int kRatingRoom = FieldAt(88);          // 0xF0
inline constexpr int kFunctionSubSort = FieldAt(94);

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
}  // namespace velvane::rcol
