#pragma once

#include <QByteArray>
#include <QVector>

#include "template/PackageWriter.h"

namespace velvane::templategen {

// The slot the shipped template is written for: its GUID and every scenegraph name carry it.
inline constexpr char kShippedSlot[] = "01";

// What the poster object is, as settings. The defaults are our best reading of what the
// modding community documents; nothing here has been seen in the game. Each setting that
// answers an open question names it, so a report from a player turns into a change here
// (docs/in-game-check.md maps reports to settings).
struct TemplateDescription {
  // The two digits in the GUID's low byte and in every scenegraph name. Every slot's names
  // have the same length, so no byte of the layout moves between slots.
  QByteArray slot = kShippedSlot;

  // Where the picture hangs (question "front axis"). The object's front is taken to be +Y,
  // with the wall behind it at y = -0.5 and the wall's face at about -0.425: the picture is
  // a quad `pictureDistance` behind the tile centre, facing the room. false turns the quad
  // half a turn about the vertical axis (wall at +Y, picture facing -Y, still upright and
  // not mirrored).
  bool frontIsPlusY = true;
  float pictureDistance = 0.41f;
  float pictureWidth = 0.6f;  // the picture's 1:2, from `pictureBottom` up
  float pictureBottom = 0.9f;
  float pictureTop = 2.1f;
  // Both faces drawn ("none"), so a winding or facing mistake cannot hide the picture;
  // "cullClockwise" is the game's usual value.
  QByteArray cullMode = "none";
  // A static bounding mesh (the quad again), which the game is taken to pick objects with.
  bool boundingMesh = true;
  // The empty thumbnail list the game's own resource nodes carry.
  bool thumbnailExtension = true;

  // Wall placement (question "placement"). The OBJD's defaults, with the switch that tells
  // the game to use them, and an init behaviour of our own that sets the same placement
  // data when the object is created, plus "exclusive: wall" which has no OBJD default.
  quint16 placementFlags = 0x0001;           // allow on floor
  quint16 wallPlacementFlags = 0x0004;       // wall required behind
  quint16 allowedHeightFlags = 0x0001;       // ground
  quint16 exclusivePlacementFlags = 0x0002;  // wall: may share a tile with a floor object
  bool useDefaultPlacementFlags = true;
  bool initBehaviour = true;

  // Neutral values for OBJD fields no source explains for a decoration.
  quint16 interactionTableId = 0;  // no interactions
  quint32 originalGuid = 0;        // never a game object's GUID
  quint16 objectType3d = 0;
};

// The scenegraph names of one slot, as resources call themselves (no group prefix).
struct SlotNames {
  QByteArray model;         // "velvaneposterNN", what the model-name list holds
  QByteArray resourceNode;  // ..._cres
  QByteArray shape;         // ..._shpe
  QByteArray geometryNode;  // ..._tslocator_gmnd
  QByteArray mesh;          // ..._tslocator_gmdc
  QByteArray material;      // ..._picture_txmt
  QByteArray texture;       // ...-picture_txtr
};
SlotNames NamesForSlot(const QByteArray& slot);

// The resources of a template, each at the place the patch layout needs:
//   the object's function table (OBJf) right after the header;
//   the catalogue text (CTSS) at 850, so that its title (string 0, US English, 51 spaces)
//     takes bytes 919 to 969 with its NUL at 970, and its description "Wall poster art by "
//     puts 16 spaces for the author at bytes 992 to 1007;
//   the object definition (OBJD) at 1565, so that its GUID (0xEC15B600 + slot), price
//     (1000), fun and room ratings (1, high bytes 0) take bytes 1657, 1665, 1803 and 1805,
//     followed by the material (TXMT), which has room there to grow with its settings;
//   the texture (TXTR) with its single 256 x 512 DXT5 level at bytes 13519 to 144590;
//   after it, what the layout does not pin: the model-name list (STR# 0x85), the model's
//     resource node (CRES), shape (SHPE), geometry node (GMND) and mesh (GMDC), and the
//     init behaviour (BHAV) when the description asks for one.
// The unused bytes between them are zeros, named in the hole table. Tests change the
// returned list to build damaged templates.
QVector<ResourceSpec> TemplateResources(const TemplateDescription& description = {});

// A template package, byte for byte the same on every run and every machine; the default
// description gives the shipped one.
Result<QByteArray> BuildTemplatePackage(const PackageOptions& options = {});
Result<QByteArray> BuildTemplatePackage(const TemplateDescription& description,
                                        const PackageOptions& options = {});

}  // namespace velvane::templategen
