#include "template/TemplatePackage.h"

#include <cctype>

#include "package/PackageFormat.h"
#include "package/TemplateLayout.h"
#include "template/Dxt5.h"
#include "template/ModelBuilders.h"
#include "template/ResourceBuilders.h"
#include "template/ScenegraphNames.h"

namespace velvane::templategen {
namespace {

// The object definition sits where its GUID, price and ratings fall on the layout's fields.
constexpr int kObjdAt = layout::kSlotIdentity.offset - objd::kGuid;
static_assert(kObjdAt == 1565);
static_assert(layout::kPriceField.offset - objd::kPrice == kObjdAt);
static_assert(layout::kFunRatingField.offset - objd::kRatingFun == kObjdAt);
static_assert(layout::kRoomRatingField.offset - objd::kRatingRoom == kObjdAt);

// The patch writes the slot number into the GUID's low byte and keeps the three bytes above
// it, which are these.
constexpr quint32 kGuidBase = 0xEC15B600;
static_assert(((kGuidBase >> 8) & 0xFF) == layout::kSlotIdentityTail[0] &&
              ((kGuidBase >> 16) & 0xFF) == layout::kSlotIdentityTail[1] &&
              ((kGuidBase >> 24) & 0xFF) == layout::kSlotIdentityTail[2]);

constexpr quint32 kObjectInstance = 0x00001001;  // OBJD and OBJf share it
constexpr quint16 kCatalogueInstance = 0x0082;   // named by the OBJD's catalogue strings id
constexpr quint16 kInitBehaviour = behaviour::kFirstLocalBhav;
constexpr quint16 kTemplatePrice = 1000;
constexpr quint16 kTemplateRating = 1;
constexpr int kPictureWidth = 256;
constexpr int kPictureHeight = 512;

const QByteArray kObjectName = "Velvane Poster";
const QByteArray kModelNamesName = "Model - Names";
const QByteArray kInitBehaviourName = "Velvane poster init";
const QByteArray kAuthorLeadIn = "Wall poster art by ";
const QByteArray kModelStem = "velvaneposter";
// References to scenegraph resources carry the group of custom content in front, so the
// game looks for them there; the resources' own names do not.
const QByteArray kCustomGroupPrefix = "##0x1c050000!";
// The mesh group the picture is drawn with; the shape gives it its material.
const QByteArray kPictureGroup = "picture";
const QByteArray kShapeTag = "poster";

const QByteArray kTxmtSuffix = "_txmt";
const QByteArray kTxtrSuffix = "_txtr";

QByteArray Ref(const QByteArray& name) { return kCustomGroupPrefix + name; }

QByteArray WithoutSuffix(const QByteArray& name, const QByteArray& suffix) {
  Q_ASSERT(name.endsWith(suffix));
  return name.left(name.size() - suffix.size());
}

int SlotNumber(const QByteArray& slot) {
  if (slot.size() != 2 || !std::isdigit(static_cast<unsigned char>(slot[0])) ||
      !std::isdigit(static_cast<unsigned char>(slot[1]))) {
    return 0;
  }
  const int number = slot.toInt();
  return number >= 1 && number <= 10 ? number : 0;
}

ResourceKey KeyOf(quint32 type, const QByteArray& name) {
  return {type, dbpf::kGroupCustomScenegraph, ScenegraphInstance(name), ScenegraphResourceId(name)};
}

ResourceSpec Scenegraph(const QString& label, quint32 type, const QByteArray& name,
                        QByteArray bytes, qint64 offset = -1) {
  return {label,
          type,
          dbpf::kGroupCustomScenegraph,
          ScenegraphInstance(name),
          ScenegraphResourceId(name),
          offset,
          std::move(bytes)};
}

ResourceSpec Local(const QString& label, quint32 type, quint32 instance, QByteArray bytes,
                   qint64 offset = -1) {
  return {label, type, dbpf::kGroupLocal, instance, 0, offset, std::move(bytes)};
}

ObjectDefinition PosterObject(const TemplateDescription& d) {
  ObjectDefinition o;
  o.name = kObjectName;
  o.Set32(objd::kVersion, objd::kVersionBaseGame);
  o.Set16(objd::kDefaultPlacementFlags, d.placementFlags);
  o.Set16(objd::kDefaultWallPlacementFlags, d.wallPlacementFlags);
  o.Set16(objd::kDefaultAllowedHeightFlags, d.allowedHeightFlags);
  o.Set16(objd::kInteractionTableId, d.interactionTableId);
  o.Set16(objd::kObjectType, objd::kTypeNormal);
  o.Set16(objd::kUseDefaultPlacementFlags, d.useDefaultPlacementFlags ? 1 : 0);
  o.Set32(objd::kGuid, kGuidBase + static_cast<quint32>(SlotNumber(d.slot)));
  o.Set16(objd::kPrice, kTemplatePrice);
  // Buy mode lists an object only when both its room and its function sort are set.
  o.Set16(objd::kRoomSortFlags, objd::kRoomBedroom | objd::kRoomLivingRoom | objd::kRoomStudy);
  o.Set16(objd::kFunctionSortFlags, objd::kFunctionDecorative);
  o.Set16(objd::kFunctionSubSort, objd::kSubSortWallHanging);
  o.Set16(objd::kCatalogueStringsId, kCatalogueInstance);
  o.Set32(objd::kOriginalGuid, d.originalGuid);
  o.Set16(objd::kDefaultGraphic, 0);  // the first model name
  o.Set16(objd::kObjectType3d, d.objectType3d);
  // The patch writes only the low byte of each rating, so the high bytes stay 0.
  o.Set16(objd::kRatingFun, kTemplateRating);
  o.Set16(objd::kRatingRoom, kTemplateRating);
  return o;
}

// The title fills the poster name field with spaces and ends in the NUL after it; the
// description leads up to the author name field, fills it with spaces and ends there.
QByteArray CatalogueText(qint64* titleAt, qint64* authorAt) {
  const QVector<TextEntry> entries = {
      {textlist::kLanguageEnglishUs, QByteArray(layout::kPosterNameField.width, ' '), {}},
      {textlist::kLanguageEnglishUs,
       kAuthorLeadIn + QByteArray(layout::kAuthorNameField.width, ' '),
       {}},
  };
  QVector<qint64> valueAt;
  const QByteArray bytes = TextListBytes(kObjectName, entries, &valueAt);
  *titleAt = valueAt[textlist::kCatalogueTitle];
  *authorAt = valueAt[textlist::kCatalogueDescription] + kAuthorLeadIn.size();
  return bytes;
}

// An opaque, lit picture; names sorted as package editors write them.
QByteArray PictureMaterial(const SlotNames& names, const TemplateDescription& d) {
  const QByteArray texture = Ref(WithoutSuffix(names.texture, kTxtrSuffix));
  return MaterialBytes(names.material, WithoutSuffix(names.material, kTxmtSuffix),
                       "StandardMaterial",
                       {
                           {"stdMatAlphaBlendMode", "none"},
                           {"stdMatAlphaMultiplier", "1.000000"},
                           {"stdMatAlphaRefValue", "127"},
                           {"stdMatAlphaTestEnabled", "0"},
                           {"stdMatBaseTextureAddressingU", "tile"},
                           {"stdMatBaseTextureAddressingV", "tile"},
                           {"stdMatBaseTextureEnabled", "true"},
                           {"stdMatBaseTextureName", texture},
                           {"stdMatCullMode", d.cullMode},
                           {"stdMatDiffCoef", "0.8,0.8,0.8"},
                           {"stdMatEmissiveCoef", "0,0,0"},
                           {"stdMatFillMode", "solid"},
                           {"stdMatLayer", "0"},
                           {"stdMatLightingEnabled", "1"},
                           {"stdMatMinLightRangeHint", "4"},
                           {"stdMatSpecCoef", "0,0,0"},
                           {"stdMatSpecPower", "0"},
                           {"stdMatUntexturedDiffAlpha", "1"},
                       },
                       {texture});
}

// The picture as a quad in front of the wall. Texture row 0 is the picture's top (the same
// row order as the texture data), u = 0 its left edge as seen from the room.
Mesh PictureQuad(const TemplateDescription& d) {
  const float s = d.frontIsPlusY ? 1.0f : -1.0f;  // half a turn about z when the front is -Y
  const float x = s * d.pictureWidth / 2;
  const float y = -s * d.pictureDistance;
  const std::array<float, 3> normal = {0, s, 0};
  Mesh m;
  m.group = kPictureGroup;
  m.vertices = {
      {{x, y, d.pictureTop}, normal, {0, 0}},      // top left, seen from the room
      {{-x, y, d.pictureTop}, normal, {1, 0}},     // top right
      {{-x, y, d.pictureBottom}, normal, {1, 1}},  // bottom right
      {{x, y, d.pictureBottom}, normal, {0, 1}},   // bottom left
  };
  m.triangles = {0, 3, 2, 0, 2, 1};  // counter-clockwise seen from the room
  m.boundingMesh = d.boundingMesh;
  return m;
}

QVector<DataAssignment> PlacementData(const TemplateDescription& d) {
  return {
      {behaviour::kDataPlacementFlags, d.placementFlags},
      {behaviour::kDataWallPlacementFlags, d.wallPlacementFlags},
      {behaviour::kDataAllowedHeightFlags, d.allowedHeightFlags},
      {behaviour::kDataExclusivePlacementFlags, d.exclusivePlacementFlags},
  };
}

}  // namespace

SlotNames NamesForSlot(const QByteArray& slot) {
  const QByteArray model = kModelStem + slot;
  return {model,
          model + "_cres",
          model + "_shpe",
          model + "_tslocator_gmnd",
          model + "_tslocator_gmdc",
          model + "_picture" + kTxmtSuffix,
          model + "-picture" + kTxtrSuffix};
}

QVector<ResourceSpec> TemplateResources(const TemplateDescription& d) {
  const SlotNames names = NamesForSlot(d.slot);

  qint64 titleAt = 0, authorAt = 0;
  const QByteArray catalogue = CatalogueText(&titleAt, &authorAt);
  const qint64 catalogueAt = layout::kPosterNameField.offset - titleAt;
  Q_ASSERT(catalogueAt + authorAt == layout::kAuthorNameField.offset);

  qint64 levelAt = 0;
  const QByteArray texture =
      Dxt5TextureBytes(names.texture, kPictureWidth, kPictureHeight,
                       EncodeDxt5(PlaceholderPicture(), kPictureWidth, kPictureHeight), &levelAt);

  QVector<FunctionEntry> functions;
  if (d.initBehaviour) functions.append({0, kInitBehaviour});

  QVector<ResourceSpec> resources = {
      Local(QStringLiteral("the function table (OBJf)"), dbpf::kTypeObjf, kObjectInstance,
            ObjfBytes(kObjectName, functions)),
      Local(QStringLiteral("the catalogue text (CTSS)"), dbpf::kTypeCtss, kCatalogueInstance,
            catalogue, catalogueAt),
      Local(QStringLiteral("the object definition (OBJD)"), dbpf::kTypeObjd, kObjectInstance,
            ObjdBytes(PosterObject(d)), kObjdAt),
      // After the object definition there is room for any material the description makes.
      Scenegraph(QStringLiteral("the material (TXMT)"), dbpf::kTypeTxmt, names.material,
                 PictureMaterial(names, d)),
      Scenegraph(QStringLiteral("the texture (TXTR)"), dbpf::kTypeTxtr, names.texture, texture,
                 layout::kTextureArea.offset - levelAt),
      Local(QStringLiteral("the model names (STR#)"), dbpf::kTypeStr, dbpf::kModelNamesInstance,
            TextListBytes(kModelNamesName, {{textlist::kLanguageEnglishUs, Ref(names.model), {}}},
                          nullptr)),
      Scenegraph(QStringLiteral("the resource node (CRES)"), dbpf::kTypeCres, names.resourceNode,
                 ResourceNodeBytes(names.resourceNode, Ref(names.resourceNode), kShapeTag,
                                   KeyOf(dbpf::kTypeShpe, names.shape), d.thumbnailExtension)),
      Scenegraph(QStringLiteral("the shape (SHPE)"), dbpf::kTypeShpe, names.shape,
                 ShapeBytes(names.shape, Ref(names.geometryNode),
                            {{kPictureGroup, Ref(WithoutSuffix(names.material, kTxmtSuffix))}})),
      Scenegraph(QStringLiteral("the geometry node (GMND)"), dbpf::kTypeGmnd, names.geometryNode,
                 GeometryNodeBytes(names.geometryNode, Ref(names.geometryNode),
                                   KeyOf(dbpf::kTypeGmdc, names.mesh))),
      Scenegraph(QStringLiteral("the mesh (GMDC)"), dbpf::kTypeGmdc, names.mesh,
                 GeometryDataBytes(names.mesh, PictureQuad(d))),
  };
  if (d.initBehaviour) {
    resources << Local(QStringLiteral("the init behaviour (BHAV)"), dbpf::kTypeBhav, kInitBehaviour,
                       AssignmentBehaviourBytes(kInitBehaviourName, PlacementData(d)));
  }
  return resources;
}

Result<QByteArray> BuildTemplatePackage(const PackageOptions& options) {
  return BuildTemplatePackage(TemplateDescription{}, options);
}

Result<QByteArray> BuildTemplatePackage(const TemplateDescription& description,
                                        const PackageOptions& options) {
  if (SlotNumber(description.slot) == 0) {
    return Failure{QStringLiteral("The slot \"%1\" is not two digits from 01 to 10.")
                       .arg(QString::fromLatin1(description.slot))};
  }
  return WritePackage(TemplateResources(description), options);
}

}  // namespace velvane::templategen
