// Slot 01's resources, byte for byte as the scenegraph note's appendix lays them out: an
// independent reading of the note, kept apart from the generator of the shipped template.

#include "NoteResources.h"

#include <QtEndian>

#include "package/PackageFormat.h"
#include "package/ScenegraphKeys.h"
#include "package/TemplateLayout.h"
#include "template/ResourceBuilders.h"

namespace velvane::notefixture {

namespace {

// Each hex text is decoded anew by its accessor below, so every caller gets its own copy to damage
// or rename.
const char kModelNamesHex[] =
    "4D6F64656C202D204E616D657300000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000FDFF01000123233078316330"
    "35303030302176656C76616E65706F7374657230310000";

const char kCresHex[] =
    "0100FFFF010000000000051C4CE2BFFF77AC18F3F7B16EFC0300000033C919E5566D836A1755"
    "24650D635265736F757263654E6F646533C919E507000000010B6353475265736F7572636500"
    "000000020000001476656C76616E65706F7374657230315F637265731463436F6D706F736974"
    "696F6E547265654E6F6465000000000B00000010634F626A65637447726170684E6F64650000"
    "00000400000001000000010001000000212323307831633035303030302176656C76616E6570"
    "6F7374657230315F6372657301000000010002000000000C0000001263446174614C69737445"
    "7874656E73696F6E566D836A010000000A63457874656E73696F6E0000000003000000071274"
    "68756D626E61696C457874656E73696F6E000000000D6353686170655265664E6F6465175524"
    "65140000000F6352656E64657261626C654E6F646500000000050000000C63426F756E646564"
    "4E6F646500000000050000000E635472616E73666F726D4E6F64656264246507000000146343"
    "6F6D706F736974696F6E547265654E6F6465000000000B00000010634F626A65637447726170"
    "684E6F646500000000040000000000000006706F737465720000000000000000000000000000"
    "00000000000000000000000000000000803F000000000100010000000950726163746963616C"
    "000000000101000000010100000000100000000000000000000000FFFFFFFF";

const char kShpeHex[] =
    "0100FFFF0000000001000000F7B16EFC06635368617065F7B16EFC080000000B635347526573"
    "6F7572636500000000020000001476656C76616E65706F7374657230315F736870650D635265"
    "666572656E744E6F6465000000000100000010634F626A65637447726170684E6F6465000000"
    "00040000000000000000000000000100000000000000012B2323307831633035303030302176"
    "656C76616E65706F7374657230315F74736C6F6361746F725F676D6E64010000000770696374"
    "757265242323307831633035303030302176656C76616E65706F7374657230315F7069637475"
    "7265000000000000000000";

const char kGmndHex[] =
    "0100FFFF010000000000051C8FB52BFF953D54D587864FAC010000008C83A37B0D6347656F6D"
    "657472794E6F64658C83A37B0C00000010634F626A65637447726170684E6F64650000000004"
    "000000000000002B2323307831633035303030302176656C76616E65706F7374657230315F74"
    "736C6F6361746F725F676D6E640B6353475265736F7572636500000000020000001E76656C76"
    "616E65706F7374657230315F74736C6F6361746F725F676D6E6400010100000000";

const char kGmdcHex[] =
    "0100FFFF000000000100000087864FAC166347656F6D6574727944617461436F6E7461696E65"
    "7287864FAC040000000B6353475265736F7572636500000000020000001E76656C76616E6570"
    "6F7374657230315F74736C6F6361746F725F676D646303000000040000008107835B00000000"
    "0200000003000000300000009A99993E85EBD1BE666606409A9999BE85EBD1BE666606409A99"
    "99BE85EBD1BE6666663F9A99993E85EBD1BE6666663F00000000040000008B07833B00000000"
    "020000000100000030000000000000000000803F00000000000000000000803F000000000000"
    "00000000803F00000000000000000000803F000000000000000004000000AB0783BB00000000"
    "01000000020000002000000000000000000000000000803F000000000000803F0000803F0000"
    "00000000803F0000000001000000030000000000010002000400000003000000000000000000"
    "0000000000000100000002000000000000000770696374757265060000000000030002000000"
    "02000100FFFFFFFF00000000000000000000000004000000060000009A99993E85EBD1BE6666"
    "06409A9999BE85EBD1BE666606409A9999BE85EBD1BE6666663F9A99993E85EBD1BE6666663F"
    "00000300020000000200010000000000";

const char kTxmtHex[] =
    "0100FFFF00000000010000007869594913634D6174657269616C446566696E6974696F6E7869"
    "59490B0000000B6353475265736F7572636500000000020000001C76656C76616E65706F7374"
    "657230315F706963747572655F74786D741776656C76616E65706F7374657230315F70696374"
    "757265105374616E646172644D6174657269616C12000000147374644D6174416C706861426C"
    "656E644D6F6465046E6F6E65157374644D6174416C7068614D756C7469706C69657208312E30"
    "3030303030137374644D6174416C70686152656656616C756503313237167374644D6174416C"
    "70686154657374456E61626C656401301C7374644D6174426173655465787475726541646472"
    "657373696E67550474696C651C7374644D617442617365546578747572654164647265737369"
    "6E67560474696C65187374644D61744261736554657874757265456E61626C65640474727565"
    "157374644D617442617365546578747572654E616D6524232330783163303530303030217665"
    "6C76616E65706F7374657230312D706963747572650E7374644D617443756C6C4D6F6465046E"
    "6F6E650E7374644D617444696666436F65660B302E382C302E382C302E38127374644D617445"
    "6D697373697665436F656605302C302C300E7374644D617446696C6C4D6F646505736F6C6964"
    "0B7374644D61744C617965720130157374644D61744C69676874696E67456E61626C65640131"
    "177374644D61744D696E4C6967687452616E676548696E7401340E7374644D61745370656343"
    "6F656605302C302C300F7374644D617453706563506F7765720130197374644D6174556E7465"
    "78747572656444696666416C706861013101000000242323307831633035303030302176656C"
    "76616E65706F7374657230312D70696374757265";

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

}  // namespace

// Takes row slot-1 of the key table, so slot must be 1 to 10. The row holds six pairs in the order
// CRES, SHPE, GMND, GMDC, TXMT, TXTR, with the instance at index 2t and the resource id at 2t+1.
const quint32* NoteSlotKeys(int slot) { return kSlotKeys[slot - 1]; }

QByteArray WithSlotNames(const QByteArray& slot01Bytes, int slot) {
  QByteArray bytes = slot01Bytes;
  // Two digits with a leading zero: 7 becomes "07", and 10 stays "10". Both kinds of replacement
  // swap equal lengths, so no offset in the package moves.
  const QByteArray digits = QByteArray::number(slot).rightJustified(2, '0');
  bytes.replace("velvaneposter01", "velvaneposter" + digits);
  for (int k = 0; k < 12; k += 2) {
    // Each pair is sought as 8 bytes, instance then resource id, little-endian. For slot 01's
    // CRES, 0xFF9E4145 and 0xC5099936 become 45 41 9E FF 36 99 09 C5. An instance without its
    // resource id right after it is left unchanged.
    QByteArray from(8, '\0'), to(8, '\0');
    qToLittleEndian(kSlotKeys[0][k], from.data());
    qToLittleEndian(kSlotKeys[0][k + 1], from.data() + 4);
    qToLittleEndian(kSlotKeys[slot - 1][k], to.data());
    qToLittleEndian(kSlotKeys[slot - 1][k + 1], to.data() + 4);
    // Replaces every occurrence. For slot 1 "from" and "to" are equal, so nothing changes.
    bytes.replace(from, to);
  }
  return bytes;
}

QByteArray NoteModelNames() { return QByteArray::fromHex(kModelNamesHex); }
QByteArray NoteCres() { return QByteArray::fromHex(kCresHex); }
QByteArray NoteShpe() { return QByteArray::fromHex(kShpeHex); }
QByteArray NoteGmnd() { return QByteArray::fromHex(kGmndHex); }
QByteArray NoteGmdc() { return QByteArray::fromHex(kGmdcHex); }
QByteArray NoteTxmt() { return QByteArray::fromHex(kTxmtHex); }

namespace {

using templategen::ResourceSpec;

// Builds a scenegraph resource in the custom scenegraph group whose instance and resource id are
// hashes of the name stored inside its own bytes, so the index keys follow that name. For
// velvaneposter01-picture_txtr this gives 0xFFF96304 and 0xBA61D412, slot 01's TXTR pair in the
// table.
ResourceSpec Scenegraph(const char* label, quint32 type, const QByteArray& bytes,
                        qint64 offset = -1) {
  // The resource's own name follows the first "cSGResource" sub-block's id and version.
  const int at =
      bytes.indexOf(rcol::kResourceBlockName) + int(sizeof rcol::kResourceBlockName) - 1 + 8;
  // "at" lands on the name's length byte, and the name follows it. The byte is read unsigned, so a
  // length of 128 to 255 is not taken as negative.
  const QByteArray name = bytes.mid(at + 1, static_cast<quint8>(bytes[at]));
  return {QString::fromLatin1(label),
          type,
          dbpf::kGroupCustomScenegraph,
          ScenegraphInstance(name),
          ScenegraphResourceId(name),
          offset,
          bytes};
}

// Local resources sit in the local group with resource id 0 and an instance chosen by the caller,
// not hashed from a name.
ResourceSpec Local(const char* label, quint32 type, quint32 instance, const QByteArray& bytes,
                   qint64 offset = -1) {
  return {QString::fromLatin1(label), type, dbpf::kGroupLocal, instance, 0, offset, bytes};
}

// OBJf and OBJD share this instance in both resource lists.
constexpr quint32 kObjectInstance = 0x1001;
// The OBJD names its catalogue text by this number, and the CTSS uses the same number as its
// instance. The damage case that moves the CTSS to 0x83 is refused with "instance 0x00000082".
constexpr quint16 kCatalogueInstance = 0x82;

// The object definition for slot 01. The GUID's lowest byte is the slot: the patch writes the slot
// number there, turning 0xEC15B601 into 0xEC15B608 for slot 08, which is the GUID posterctl check
// reports.
templategen::ObjectDefinition Object() {
  templategen::ObjectDefinition d;
  d.name = "Velvane Poster";
  d.Set32(objd::kVersion, objd::kVersionBaseGame);
  d.Set16(objd::kObjectType, objd::kTypeNormal);
  d.Set32(objd::kGuid, 0xEC15B601);
  // 1000 is 0x03E8 and is stored as the bytes E8 03.
  d.Set16(objd::kPrice, 1000);
  d.Set16(objd::kRoomSortFlags, 0x8A);
  d.Set16(objd::kFunctionSortFlags, objd::kFunctionDecorative);
  d.Set16(objd::kFunctionSubSort, objd::kSubSortWallHanging);
  d.Set16(objd::kCatalogueStringsId, kCatalogueInstance);
  d.Set16(objd::kRatingFun, 1);
  d.Set16(objd::kRatingRoom, 1);
  return d;
}

// The catalogue text placed so that its title takes the poster name field and its
// description the author field.
ResourceSpec Catalogue() {
  // valueAt receives where each text value starts inside the returned bytes. Only the title's
  // start decides where the whole CTSS goes, so that the title lands on the poster name field. If
  // the title began 0x45 bytes in, as check-template lists for the shipped template, the CTSS
  // would start at 919 - 69 = 850.
  const QByteArray leadIn = "Wall poster art by ";
  QVector<qint64> valueAt;
  const QByteArray bytes = templategen::TextListBytes(
      "Velvane Poster",
      {{textlist::kLanguageEnglishUs, QByteArray(layout::kPosterNameField.width, ' '), {}},
       {textlist::kLanguageEnglishUs,
        leadIn + QByteArray(layout::kAuthorNameField.width, ' '),
        {}}},
      &valueAt);
  return Local("CTSS", dbpf::kTypeCtss, kCatalogueInstance, bytes,
               layout::kPosterNameField.offset - valueAt[0]);
}

ResourceSpec Texture(const QByteArray& name) {
  // levelAt receives where the top level starts inside the texture bytes. The texture is then
  // placed so that this level begins at the texture area, 13519 in the layout the header names.
  qint64 levelAt = 0;
  const QByteArray bytes = templategen::Dxt5TextureBytes(
      name, 256, 512, QByteArray(layout::kTopLevelBytes, '\x55'), &levelAt);
  const qint64 offset = layout::kTextureArea.offset - levelAt;
  return Scenegraph("TXTR", dbpf::kTypeTxtr, bytes, offset);
}

}  // namespace

// Only CTSS, OBJD and TXTR get an offset, each computed so that a layout field lands where the
// layout expects it. The other resources keep the default -1.
QVector<ResourceSpec> NoteSlot01Resources() {
  return {
      Local("OBJf", dbpf::kTypeObjf, kObjectInstance, templategen::ObjfBytes("Velvane Poster")),
      Scenegraph("TXMT", dbpf::kTypeTxmt, NoteTxmt()),
      Catalogue(),
      Local("OBJD", dbpf::kTypeObjd, kObjectInstance, templategen::ObjdBytes(Object()),
            layout::kSlotIdentity.offset - objd::kGuid),
      Texture("velvaneposter01-picture_txtr"),
      Local("STR#", dbpf::kTypeStr, 0x85, NoteModelNames()),
      Scenegraph("CRES", dbpf::kTypeCres, NoteCres()),
      Scenegraph("SHPE", dbpf::kTypeShpe, NoteShpe()),
      Scenegraph("GMND", dbpf::kTypeGmnd, NoteGmnd()),
      Scenegraph("GMDC", dbpf::kTypeGmdc, NoteGmdc()),
  };
}

// These names carry no slot digits and there is no model-name list, so patching renames nothing
// and every slot keeps the same TXMT and TXTR keys. posterctl check therefore reports two posters
// made from this as sharing 2 scenegraph keys.
QVector<ResourceSpec> FiveResourceResources() {
  const QByteArray base = "##0x1c050000!velvaneposter";
  // The material, named base_txmt, points at the texture name base, which the texture below
  // carries as base_txtr.
  const QByteArray material = templategen::MaterialBytes(base + "_txmt", base, "StandardMaterial",
                                                         {{"stdMatBaseTextureName", base}}, {base});
  return {
      Local("OBJf", dbpf::kTypeObjf, kObjectInstance, templategen::ObjfBytes("Velvane Poster")),
      Scenegraph("TXMT", dbpf::kTypeTxmt, material),
      Catalogue(),
      Local("OBJD", dbpf::kTypeObjd, kObjectInstance, templategen::ObjdBytes(Object()),
            layout::kSlotIdentity.offset - objd::kGuid),
      Texture(base + "_txtr"),
  };
}

QByteArray PackageOf(const QVector<templategen::ResourceSpec>& resources) {
  // value() takes the written package out of the writer's result.
  return templategen::WritePackage(resources).value();
}

}  // namespace velvane::notefixture
