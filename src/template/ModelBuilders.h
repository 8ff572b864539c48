#pragma once

#include <QByteArray>
#include <QVector>
#include <array>

namespace velvane::templategen {

// The bytes of the four scenegraph resources that give an object its look. The game follows
// them from the model name: resource node (CRES) -> shape (SHPE) -> geometry node (GMND) ->
// mesh (GMDC); the shape also names a material (TXMT) for each group of the mesh.
//
// `name` is always the resource's own name, stored without a group prefix ("..._cres");
// references to other resources carry the "##0x1c050000!" prefix that sends the game to the
// group of custom content. Links stored as keys (CRES -> SHPE, GMND -> GMDC) are the group,
// instance and resource id hashed from the linked resource's name.

struct ResourceKey {
  quint32 type = 0;
  quint32 group = 0;
  quint32 instance = 0;
  quint32 resourceId = 0;
};

// A resource node holding one shape: the node, an empty thumbnail extension and a shape
// reference node tagged `shapeTag` that draws the shape `shape` in the "Practical" render
// group. `tag` is the node's own tag (its prefixed name). `thumbnailExtension` false leaves
// the extension out.
QByteArray ResourceNodeBytes(const QByteArray& name, const QByteArray& tag,
                             const QByteArray& shapeTag, const ResourceKey& shape,
                             bool thumbnailExtension);

// A shape drawing one geometry node at full detail, with one material per mesh group.
struct ShapePart {
  QByteArray group;     // the mesh group ("subset") name, as the mesh spells it
  QByteArray material;  // the material's name without "_txmt"
};
QByteArray ShapeBytes(const QByteArray& name, const QByteArray& geometryNode,
                      const QVector<ShapePart>& parts);

// A geometry node pointing at the mesh `mesh` by key; `tag` is its own prefixed name.
QByteArray GeometryNodeBytes(const QByteArray& name, const QByteArray& tag,
                             const ResourceKey& mesh);

// A static mesh of one triangle-list group: positions, normals and texture coordinates per
// vertex, triangles as vertex indices. `boundingMesh` true repeats the positions and
// triangles as the static bounding mesh the game picks objects with.
struct Vertex {
  std::array<float, 3> position{};
  std::array<float, 3> normal{};
  std::array<float, 2> uv{};
};
struct Mesh {
  QByteArray group;
  QVector<Vertex> vertices;
  QVector<quint16> triangles;  // three per triangle
  bool boundingMesh = true;
};
QByteArray GeometryDataBytes(const QByteArray& name, const Mesh& mesh);

}  // namespace velvane::templategen
