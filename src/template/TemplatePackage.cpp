#include "template/TemplatePackage.h"

#include "poster/PackageFormat.h"
#include "poster/TemplateLayout.h"
#include "template/Dxt5.h"
#include "template/ResourceBuilders.h"
#include "template/ScenegraphNames.h"

namespace velvane::templategen {
namespace {

using layout::Field;

// The object definition sits where its GUID, price and ratings fall on the layout's fields.
constexpr int kObjdAt = layout::kSlotIdentity.offset - objd::kGuid;
static_assert(kObjdAt == 1565);
static_assert(layout::kPriceField.offset - objd::kPrice == kObjdAt);
static_assert(layout::kFunRatingField.offset - objd::kRatingFun == kObjdAt);
static_assert(layout::kRoomRatingField.offset - objd::kRatingRoom == kObjdAt);

// Slot 01's identity; the patch writes the slot number into its low byte and the three
// bytes above it, which are these.
constexpr quint32 kSlot01Guid = 0xEC15B601;
static_assert(((kSlot01Guid >> 8) & 0xFF) == layout::kSlotIdentityTail[0] &&
              ((kSlot01Guid >> 16) & 0xFF) == layout::kSlotIdentityTail[1] &&
              ((kSlot01Guid >> 24) & 0xFF) == layout::kSlotIdentityTail[2]);

constexpr quint32 kObjectInstance = 0x00001001;  // OBJD and OBJf share it
constexpr quint16 kCatalogueInstance = 0x0082;   // named by the OBJD's catalogue strings id
constexpr quint16 kTemplatePrice = 1000;
constexpr quint16 kTemplateRating = 1;
constexpr int kPictureWidth = 256;
constexpr int kPictureHeight = 512;

const QByteArray kObjectName = "Velvane Poster";
// Scenegraph names carry the group of custom content in front; the material names the
// texture by its name without the "_txtr" ending.
const QByteArray kTextureBase = "##0x1c050000!velvaneposter";
const QByteArray kTextureName = kTextureBase + "_txtr";
const QByteArray kMaterialName = "##0x1c050000!velvaneposter_txmt";
const QByteArray kAuthorLeadIn = "Wall poster art by ";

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

ObjectDefinition PosterObject() {
  ObjectDefinition d;
  d.name = kObjectName;
  d.Set32(objd::kVersion, objd::kVersionBaseGame);
  d.Set16(objd::kObjectType, objd::kTypeNormal);
  d.Set32(objd::kGuid, kSlot01Guid);
  d.Set16(objd::kPrice, kTemplatePrice);
  d.Set16(objd::kRoomSortFlags, objd::kRoomBedroom | objd::kRoomLivingRoom | objd::kRoomStudy);
  d.Set16(objd::kFunctionSortFlags, objd::kFunctionDecorative);
  d.Set16(objd::kFunctionSubSort, objd::kSubSortWallHanging);
  d.Set16(objd::kCatalogueStringsId, kCatalogueInstance);
  // The patch writes only the low byte of each rating, so the high bytes stay 0.
  d.Set16(objd::kRatingFun, kTemplateRating);
  d.Set16(objd::kRatingRoom, kTemplateRating);
  return d;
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

}  // namespace

QVector<ResourceSpec> TemplateResources() {
  qint64 titleAt = 0, authorAt = 0;
  const QByteArray catalogue = CatalogueText(&titleAt, &authorAt);
  const qint64 catalogueAt = layout::kPosterNameField.offset - titleAt;
  Q_ASSERT(catalogueAt + authorAt == layout::kAuthorNameField.offset);

  qint64 levelAt = 0;
  const QByteArray texture =
      Dxt5TextureBytes(kTextureName, kPictureWidth, kPictureHeight,
                       EncodeDxt5(PlaceholderPicture(), kPictureWidth, kPictureHeight), &levelAt);

  const QByteArray material =
      MaterialBytes(kMaterialName, kTextureBase, "StandardMaterial",
                    {{"stdMatBaseTextureName", kTextureBase}}, {kTextureBase});

  return {
      Local(QStringLiteral("the function table (OBJf)"), dbpf::kTypeObjf, kObjectInstance,
            ObjfBytes(kObjectName)),
      Scenegraph(QStringLiteral("the material (TXMT)"), dbpf::kTypeTxmt, kMaterialName, material),
      Local(QStringLiteral("the catalogue text (CTSS)"), dbpf::kTypeCtss, kCatalogueInstance,
            catalogue, catalogueAt),
      Local(QStringLiteral("the object definition (OBJD)"), dbpf::kTypeObjd, kObjectInstance,
            ObjdBytes(PosterObject()), kObjdAt),
      Scenegraph(QStringLiteral("the texture (TXTR)"), dbpf::kTypeTxtr, kTextureName, texture,
                 layout::kTextureArea.offset - levelAt),
  };
}

WrittenPackage BuildTemplatePackage(const PackageOptions& options) {
  return WritePackage(TemplateResources(), options);
}

}  // namespace velvane::templategen
