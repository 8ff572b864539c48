#include "template/ModelBuilders.h"

#include "package/PackageFormat.h"
#include "template/ByteWriter.h"

namespace velvane::templategen {
namespace {

// The shape reference node's values are those of a decoration among the game's own files;
// two independent readers built against game files accept them.
const QByteArray kRenderGroup = "Practical";
constexpr quint32 kDisplayListFlags = 0x10;
constexpr quint32 kShapeColour = 0xFFFFFFFF;
const QByteArray kThumbnailExtension = "thumbnailExtension";

void TypeInfo(ByteWriter& w, const rcol::BlockType& type) {
  w.String7(type.name);
  w.U32(type.id);
  w.U32(type.version);
}

// The collection header: links (group, instance, resource id, type) and the block ids.
void Collection(ByteWriter& w, const QVector<ResourceKey>& links,
                const QVector<rcol::BlockType>& blocks) {
  w.U32(rcol::kVersionMark);
  w.U32(static_cast<quint32>(links.size()));
  for (const ResourceKey& link : links) {
    w.U32(link.group);
    w.U32(link.instance);
    w.U32(link.resourceId);
    w.U32(link.type);
  }
  w.U32(static_cast<quint32>(blocks.size()));
  for (const rcol::BlockType& block : blocks) w.U32(block.id);
}

void SgResource(ByteWriter& w, const QByteArray& name) {
  w.String7(rcol::kResourceBlockName);
  w.U32(rcol::kResourceBlockId);
  w.U32(rcol::kResourceBlockVersion);
  w.String7(name);
}

struct Reference {
  quint8 kind;
  qint32 index;
};

void References(ByteWriter& w, const QVector<Reference>& references) {
  w.U32(static_cast<quint32>(references.size()));
  for (const Reference& r : references) {
    w.U8(1);  // present
    w.U8(r.kind);
    w.U32(static_cast<quint32>(r.index));
  }
}

void ObjectGraphNode(ByteWriter& w, const QVector<Reference>& extensions, const QByteArray& tag) {
  TypeInfo(w, rcol::kObjectGraphNode);
  References(w, extensions);
  w.String7(tag);
}

void CompositionTreeNode(ByteWriter& w, const QVector<Reference>& extensions, const QByteArray& tag,
                         const QVector<Reference>& children) {
  TypeInfo(w, rcol::kCompositionTreeNode);
  ObjectGraphNode(w, extensions, tag);
  References(w, children);
}

void F32s(ByteWriter& w, std::initializer_list<float> values) {
  for (float v : values) w.F32(v);
}

}  // namespace

QByteArray ResourceNodeBytes(const QByteArray& name, const QByteArray& tag,
                             const QByteArray& shapeTag, const ResourceKey& shape,
                             bool thumbnailExtension) {
  ByteWriter w;
  QVector<rcol::BlockType> blocks = {rcol::kResourceNode};
  if (thumbnailExtension) blocks << rcol::kDataListExtension;
  blocks << rcol::kShapeRefNode;
  const qint32 shapeRefBlock = static_cast<qint32>(blocks.size() - 1);
  Collection(w, {shape}, blocks);

  TypeInfo(w, rcol::kResourceNode);
  w.U8(1);  // a full resource node, not the short form of lot files
  SgResource(w, name);
  QVector<Reference> extensions;
  if (thumbnailExtension) extensions << Reference{rcol::kReferenceToBlock, 1};
  CompositionTreeNode(w, extensions, tag, {{rcol::kReferenceToBlock, shapeRefBlock}});
  w.U8(0);  // no resource location
  w.U32(rcol::kPurposeObject);

  // An empty list: the catalogue renders its thumbnail from the model alone.
  if (thumbnailExtension) {
    TypeInfo(w, rcol::kDataListExtension);
    TypeInfo(w, rcol::kExtension);
    w.U8(rcol::kDataList);
    w.String7(kThumbnailExtension);
    w.U32(0);
  }

  TypeInfo(w, rcol::kShapeRefNode);
  TypeInfo(w, rcol::kRenderableNode);
  TypeInfo(w, rcol::kBoundedNode);
  TypeInfo(w, rcol::kTransformNode);
  CompositionTreeNode(w, {}, shapeTag, {});
  F32s(w, {0, 0, 0});     // translation
  F32s(w, {0, 0, 0, 1});  // rotation: none
  w.U32(0);               // bone
  w.U8(1);                // bounded node flag, as in the game's files
  w.U8(0);                // not part of all render groups
  w.U32(1);
  w.String7(kRenderGroup);
  w.U32(0);  // render group id
  w.U8(1);   // add to the display list
  References(w, {{rcol::kReferenceToLink, 0}});
  w.U32(kDisplayListFlags);
  w.U32(0);  // morph channels
  w.U32(0);  // material float data
  w.U32(kShapeColour);
  return w.bytes();
}

QByteArray ShapeBytes(const QByteArray& name, const QByteArray& geometryNode,
                      const QVector<ShapePart>& parts) {
  ByteWriter w;
  Collection(w, {}, {rcol::kShape});
  TypeInfo(w, rcol::kShape);
  SgResource(w, name);
  TypeInfo(w, rcol::kReferentNode);
  ObjectGraphNode(w, {}, {});
  w.U32(0);  // levels of detail listed: none, so every one
  w.U32(1);  // meshes
  w.U32(0);  // full detail
  w.U8(1);   // the mesh is given by name
  w.String7(geometryNode);
  w.U32(static_cast<quint32>(parts.size()));
  for (const ShapePart& part : parts) {
    w.String7(part.group);
    w.String7(part.material);
    w.U8(0);   // render group data nobody reads any more: not in the default group,
    w.U32(0);  // no groups,
    w.U32(0);  // id 0
  }
  return w.bytes();
}

QByteArray GeometryNodeBytes(const QByteArray& name, const QByteArray& tag,
                             const ResourceKey& mesh) {
  ByteWriter w;
  Collection(w, {mesh}, {rcol::kGeometryNode});
  TypeInfo(w, rcol::kGeometryNode);
  ObjectGraphNode(w, {}, tag);  // before the resource name in this block
  SgResource(w, name);
  w.U8(0);
  w.U8(1);  // the mesh: present, a link, link 0
  w.U8(rcol::kReferenceToLink);
  w.U32(0);
  return w.bytes();
}

QByteArray GeometryDataBytes(const QByteArray& name, const Mesh& mesh) {
  ByteWriter w;
  Collection(w, {}, {rcol::kGeometryDataContainer});
  TypeInfo(w, rcol::kGeometryDataContainer);
  SgResource(w, name);

  const quint32 count = static_cast<quint32>(mesh.vertices.size());
  struct Element {
    quint32 identity, blockFormat, setFormat;
    int components;
    int field;  // 0 position, 1 normal, 2 uv
  };
  const Element elements[] = {
      {rcol::kElementPosition, rcol::kBlockFormatThreeFloats, rcol::kSetFormatSecondary, 3, 0},
      {rcol::kElementNormal, rcol::kBlockFormatThreeFloats, rcol::kSetFormatNormals, 3, 1},
      {rcol::kElementUv, rcol::kBlockFormatTwoFloats, rcol::kSetFormatMapping, 2, 2},
  };
  w.U32(3);
  for (const Element& e : elements) {
    w.U32(count);
    w.U32(e.identity);
    w.U32(0);  // first set of its kind
    w.U32(e.blockFormat);
    w.U32(e.setFormat);
    w.U32(count * e.components * 4);
    for (const Vertex& v : mesh.vertices) {
      const float* data = e.field == 0   ? v.position.data()
                          : e.field == 1 ? v.normal.data()
                                         : v.uv.data();
      for (int c = 0; c < e.components; ++c) w.F32(data[c]);
    }
    w.U32(0);  // no index list: only morphs use one
  }

  // One linkage joining the three elements, no aliasing.
  w.U32(1);
  w.U32(3);
  for (quint16 element : {0, 1, 2}) w.U16(element);
  w.U32(count);
  w.U32(3);
  for (int alias = 0; alias < 3; ++alias) w.U32(0);

  w.U32(1);  // groups
  w.U32(rcol::kPrimitiveTriangleList);
  w.U32(0);  // its linkage
  w.String7(mesh.group);
  w.U32(static_cast<quint32>(mesh.triangles.size()));
  for (quint16 index : mesh.triangles) w.U16(index);
  w.U32(rcol::kGroupOpaque);
  w.U32(0);  // bones

  w.U32(0);  // bone transforms
  w.U32(0);  // morph pairs
  if (mesh.boundingMesh) {
    w.U32(count);
    w.U32(static_cast<quint32>(mesh.triangles.size()));
    for (const Vertex& v : mesh.vertices) F32s(w, {v.position[0], v.position[1], v.position[2]});
    for (quint16 index : mesh.triangles) w.U16(index);
  } else {
    w.U32(0);
  }
  w.U32(0);  // per-bone bounding meshes
  return w.bytes();
}

}  // namespace velvane::templategen
