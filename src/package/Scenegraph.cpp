/*
 * Reads a package's 3D model resources, follows the path by which the game goes from the object
 * definition to its picture, and rewrites the slot digits in names together with the keys hashed
 * from them. RcolReader parses one resource's links and blocks to its last byte. It keeps the
 * resource's own name, where the names that should carry slot digits lie, its file links, and what
 * the chain needs. ChainReader reads every such resource first. It then walks from the OBJD
 * through the model-name list, resource node, shapes, geometry nodes, meshes and materials to
 * textures, filling a ScenegraphReport with steps, problems, warnings and the positions of slot
 * digits and keys. WriteModelStem and WriteSlotNames rebuild that report and overwrite names at
 * those positions with bytes of the same length; only afterwards do they rehash the index keys and
 * file links, because RehashKeys hashes the names as they stand.
 */
#include "package/Scenegraph.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cctype>

#include "package/ByteReader.h"
#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/ScenegraphKeys.h"
#include "package/TemplateLayout.h"

namespace velvane {
namespace {

/*
  TRANSLATOR Scenegraph

  Why a poster's or the template's 3D model data (its scenegraph resources) cannot be used. The
  texts in lower case are reasons: they follow "The mesh ... cannot be read to its last byte:".
  "%1" in "it ends inside %1" or "its %1 is broken" is one of the parts named here ("its link
  list", "the shape's meshes"). Names that start with "c" (cShape, cGeometryNode) are the
  format's own block names and stay as they are.
*/

QString Text(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// The instance of the STR# list whose entries name the object's model; ReadObject looks it up in
// the package's own group.
constexpr quint32 kModelNamesInstance = 0x85;
constexpr quint32 kTypeBhav = 0x42484156;
constexpr quint32 kObjfMagic = 0x4F424A66;  // "fJBO" in the file
// An object's own behaviours are numbered 0x1000 to 0x1FFF and live in its package.
constexpr quint16 kFirstLocalBhav = 0x1000;
constexpr quint16 kLastLocalBhav = 0x1FFF;
// ModelName counts only US English entries when it uses this field. A value of 2 picks the third
// US English string, skipping strings in other languages between them.
constexpr int kObjdDefaultGraphic = objd::FieldAt(72);  // entry of the model-name list

// A scenegraph name inside a resource. Own names and references must carry the slot
// digits in a slotted package; tags and descriptions follow when they do.
struct NameSpot {
  // Position of the name's text in the package bytes: bytes.mid(at, size) gives the name back,
  // which is how FindSlotDigits and RehashKeys use it.
  qint64 at = 0;
  int size = 0;
  // False for object graph node tags and material descriptions. Those never warn when they lack
  // the model name, but their digits are still rewritten when they begin with it.
  bool mustCarrySlot = true;
};

struct Link {
  quint32 group = 0, instance = 0, resourceId = 0, type = 0;
  // The link's instance follows its group 4 bytes later. FindSlotDigits uses this position to
  // write rehashed keys into links.
  qint64 at = 0;  // where its group lies
};

// One scenegraph resource as read.
struct Resource {
  // Position in index.entries. It differs from the Resource's own position in ChainReader's list,
  // which holds scenegraph types only.
  int entry = -1;
  quint32 type = 0;
  QByteArray name;  // its own name (cSGResource)
  // Stays -1 until SgResource reads the own name. FindSlotDigits compares it with NameSpot::at to
  // tell the own name from other names.
  qint64 nameAt = -1;
  // Holds the first failure only, because Fail never overwrites an earlier reason.
  QString malformed;  // why it cannot be read to its last byte; empty when it can
  QVector<NameSpot> names;
  QVector<Link> links;
  // One entry per object reference of kind 1, in reading order, with duplicates kept. Each value
  // indexes `links`.
  QVector<int> linkRefs;                         // links its blocks point at
  QVector<QByteArray> meshes;                    // SHPE: geometry node names
  // The material name is stored as written; FollowShape appends "_txmt" before looking it up.
  QVector<QPair<QByteArray, QByteArray>> parts;  // SHPE: subset, material
  // If the property appears more than once, the last value read is kept.
  QByteArray baseTexture;                        // TXMT: stdMatBaseTextureName
  QVector<QByteArray> subsets;                   // GMDC: group names
};

// Only these six types are parsed into Resources. The OBJD, OBJf, STR# and BHAV entries are looked
// up directly in the index.
bool IsScenegraphType(quint32 type) {
  return type == dbpf::kTypeCres || type == dbpf::kTypeShpe || type == dbpf::kTypeGmnd ||
         type == dbpf::kTypeGmdc || type == dbpf::kTypeTxmt || type == dbpf::kTypeTxtr;
}

QString KindWords(quint32 type) {
  switch (type) {
    case dbpf::kTypeCres:
      return QCoreApplication::translate("Scenegraph", "resource node");
    case dbpf::kTypeShpe:
      return QCoreApplication::translate("Scenegraph", "shape");
    case dbpf::kTypeGmnd:
      return QCoreApplication::translate("Scenegraph", "geometry node");
    case dbpf::kTypeGmdc:
      return QCoreApplication::translate("Scenegraph", "mesh");
    case dbpf::kTypeTxmt:
      return QCoreApplication::translate("Scenegraph", "material");
    case dbpf::kTypeTxtr:
      return QCoreApplication::translate("Scenegraph", "texture");
    default:
      return QCoreApplication::translate("Scenegraph", "resource");
  }
}

// --- Reading one resource collection ---------------------------------------------------

class RcolReader {
 public:
  RcolReader(const QByteArray& bytes, const PackageEntry& entry, Resource& out)
      : r_(bytes, entry.offset, entry.end()), end_(entry.end()), out_(out) {}

  // Reads in file order: the link count (the version mark selects links with a resource id), the
  // links, the block count, the block ids, then each block. At the end the reader must stand
  // exactly at the entry's end. For example, a 100-byte resource whose last block ends at byte 96
  // fails with "goes on for 4 bytes".
  void Read() {
    quint32 links = r_.U32();
    bool longLinks = false;
    if (links == rcol::kVersionMark) {
      longLinks = true;
      links = r_.U32();
    }
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "its link list"))) return;
    // Bounds the loop before any link is stored, so a damaged count cannot drive millions of
    // reads.
    if (links > 1000) {
      Fail(QCoreApplication::translate("Scenegraph", "it announces %1 file links").arg(links));
      return;
    }
    for (quint32 i = 0; i < links; ++i) {
      Link link;
      link.at = r_.pos();
      link.group = r_.U32();
      link.instance = r_.U32();
      if (longLinks) link.resourceId = r_.U32();
      link.type = r_.U32();
      out_.links << link;
    }
    blocks_ = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "its link list"))) return;
    // A resource with no block has nothing to read, and more than 100 is taken as damage.
    if (blocks_ == 0 || blocks_ > 100) {
      Fail(QCoreApplication::translate("Scenegraph", "it announces %1 blocks").arg(blocks_));
      return;
    }
    QVector<quint32> ids;
    for (quint32 i = 0; i < blocks_; ++i) ids << r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "its block list"))) return;
    // Stops at the first failing block, because the offsets of later blocks can no longer be
    // trusted.
    for (quint32 i = 0; i < blocks_ && out_.malformed.isEmpty(); ++i) {
      Block(static_cast<int>(i), ids[static_cast<int>(i)]);
    }
    // A block that failed has already set the reason; the trailing-bytes check would only add
    // noise.
    if (!out_.malformed.isEmpty()) return;
    if (r_.pos() != end_) {
      Fail(QCoreApplication::translate("Scenegraph", "it goes on for %1 bytes after its last block")
               .arg(end_ - r_.pos()));
    }
  }

 private:
  // Returns false so that callers can write `return Fail(...)` or `ok || Fail(...)`.
  bool Fail(const QString& why) {
    if (out_.malformed.isEmpty()) out_.malformed = why;
    return false;
  }
  // `what` arrives marked with QT_TRANSLATE_NOOP but untranslated. It is translated here, only
  // when a message is built.
  bool Need(const char* what) {
    return r_.ok() || Fail(QCoreApplication::translate("Scenegraph", "it ends inside %1")
                               .arg(QCoreApplication::translate("Scenegraph", what)));
  }

  // A block's or sub-block's name, id and version; gives the version, -1 after a failure.
  int TypeInfo(const char* name, quint32 id = 0, bool checkId = true) {
    // Reads name, id and version, and gives the version. Most sub-blocks are checked against id 0,
    // the default; cTransformNode passes its own id.
    const QByteArray read = r_.String7();
    const quint32 readId = r_.U32();
    const quint32 version = r_.U32();
    // A read past the end is reported under the expected name, so a truncated block says which
    // part it ended in.
    if (!Need(name)) return -1;
    if (read != name) {
      Fail(QCoreApplication::translate("Scenegraph", "it holds \"%1\" where %2 belongs")
               .arg(Text(read), QString::fromLatin1(name)));
      return -1;
    }
    if (checkId && readId != id) {
      Fail(QCoreApplication::translate("Scenegraph", "its %1 has the id %2, not %3")
               .arg(QString::fromLatin1(name), Hex8(readId), Hex8(id)));
      return -1;
    }
    return static_cast<int>(version);
  }

  // A negative version means TypeInfo already failed and set the reason, so no second message is
  // added. For example, cShapeRefNode at version 19 fails with "of version 19, not 20 to 21".
  bool Version(const char* name, int version, int lowest, int highest) {
    if (version < 0) return false;
    if (version >= lowest && version <= highest) return true;
    return Fail(
        lowest == highest
            ? QCoreApplication::translate("Scenegraph", "its %1 is of version %2, not %3")
                  .arg(QString::fromLatin1(name))
                  .arg(version)
                  .arg(lowest)
            : QCoreApplication::translate("Scenegraph", "its %1 is of version %2, not %3 to %4")
                  .arg(QString::fromLatin1(name))
                  .arg(version)
                  .arg(lowest)
                  .arg(highest));
  }

  // Stores a NameSpot only when `record` is set and the read succeeded, so a spot never points
  // past the entry.
  QByteArray Name(bool record, bool mustCarrySlot = true) {
    qint64 at = -1;
    const QByteArray name = r_.String7(&at);
    if (record && r_.ok() && at >= 0) out_.names << NameSpot{at, int(name.size()), mustCarrySlot};
    return name;
  }

  // Reads the cSGResource header, then the resource's own name. The own name always counts as one
  // that must carry slot digits.
  bool SgResource() {
    if (TypeInfo(rcol::kResourceBlockName) < 0) return false;
    qint64 at = -1;
    out_.name = r_.String7(&at);
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "its name"))) return false;
    out_.nameAt = at;
    out_.names << NameSpot{at, int(out_.name.size()), true};
    return true;
  }

  // An object reference: a presence byte, then the kind (0 a block of this resource, 1 a
  // file link) and the index. Gives the link index when it points at a link.
  bool ObjectReference(int* link = nullptr) {
    const quint8 present = r_.U8();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "an object reference"))) return false;
    if (present == 0) return true;
    const quint8 kind = r_.U8();
    const qint32 index = r_.I32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "an object reference"))) return false;
    // A block reference must name one of the `blocks_` blocks announced in this resource.
    if (kind == 0 && (index < 0 || quint32(index) >= blocks_)) {
      return Fail(QCoreApplication::translate("Scenegraph", "it refers to block %1 of %2")
                      .arg(index)
                      .arg(blocks_));
    }
    // A link reference must name a link already read. Links all precede the blocks, so the whole
    // list is known here.
    if (kind == 1 && (index < 0 || index >= out_.links.size())) {
      return Fail(QCoreApplication::translate("Scenegraph", "it refers to file link %1 of %2")
                      .arg(index)
                      .arg(out_.links.size()));
    }
    if (kind > 1)
      return Fail(
          QCoreApplication::translate("Scenegraph", "an object reference is of kind %1").arg(kind));
    // Only link references are recorded, because only they lead to other resources in the chain.
    if (kind == 1) {
      out_.linkRefs << index;
      if (link != nullptr) *link = index;
    }
    return true;
  }

  // A count followed by that many object references; extensions and children use this form.
  bool References(const char* what) {
    const quint32 n = r_.U32();
    if (!Need(what)) return false;
    if (n > 1000)
      return Fail(QCoreApplication::translate("Scenegraph", "it announces %1 %2")
                      .arg(n)
                      .arg(QCoreApplication::translate("Scenegraph", what)));
    for (quint32 i = 0; i < n; ++i) {
      if (!ObjectReference()) return false;
    }
    return true;
  }

  // From version 4 on, the node ends with a tag name. It is recorded only when `recordTag` is set,
  // and never as a name that must carry slot digits.
  bool ObjectGraphNode(bool recordTag) {
    const int version = TypeInfo("cObjectGraphNode");
    if (version < 0) return false;
    if (!References(QT_TRANSLATE_NOOP("Scenegraph", "extensions"))) return false;
    if (version >= 4) Name(recordTag, false);
    return Need(QT_TRANSLATE_NOOP("Scenegraph", "an object graph node"));
  }

  // Reads its own type info, then the object graph node, then its child references.
  bool CompositionTreeNode(bool recordTag) {
    if (TypeInfo("cCompositionTreeNode") < 0) return false;
    return ObjectGraphNode(recordTag) && References(QT_TRANSLATE_NOOP("Scenegraph", "children"));
  }

  bool TransformNode() {
    if (TypeInfo("cTransformNode", 0x65246462) < 0 || !CompositionTreeNode(false)) return false;
    // Seven 4-byte values are skipped.
    r_.Skip(7 * 4);  // translation and rotation
    r_.U32();        // bone id
    return Need(QT_TRANSLATE_NOOP("Scenegraph", "a transform node"));
  }

  bool RenderableNode() {
    // Two type infos in a row precede the transform node; either failing ends the block.
    if (TypeInfo("cRenderableNode") < 0 || TypeInfo("cBoundedNode") < 0) return false;
    // The bounded node's type info comes first, then the transform node, then its flag.
    if (!TransformNode()) return false;
    // A byte skipped unnamed, read before the flag noted on the next line.
    r_.U8();
    r_.U8();  // part of all render groups
    const quint32 groups = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "a renderable node"))) return false;
    if (groups > 1000)
      return Fail(
          QCoreApplication::translate("Scenegraph", "it announces %1 render groups").arg(groups));
    for (quint32 i = 0; i < groups; ++i) r_.String7();
    r_.U32();  // render group id
    r_.U8();   // add to display list
    return Need(QT_TRANSLATE_NOOP("Scenegraph", "a renderable node"));
  }

  // Parses one typed value after its name. Kind 7 holds a list of items and recurses: a list
  // nested ten deep reaches depth 9 and fails, as does a list of more than 10000 items.
  bool DataItem(int depth) {
    const quint8 kind = r_.U8();
    r_.String7();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "an extension item"))) return false;
    switch (kind) {
      case 1:
        r_.U8();
        break;
      case 2:
      case 3:
        r_.U32();
        break;
      case 4:
        r_.Skip(8);
        break;
      case 5:
        r_.Skip(12);
        break;
      case 6:
        r_.String7();
        break;
      case 7: {
        const quint32 n = r_.U32();
        if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "an extension list"))) return false;
        if (n > 10000 || depth > 8)
          return Fail(QCoreApplication::translate("Scenegraph",
                                                  "an extension list is too deep or too long"));
        for (quint32 i = 0; i < n; ++i) {
          if (!DataItem(depth + 1)) return false;
        }
        break;
      }
      case 8:
        r_.Skip(16);
        break;
      case 9:
        // Kind 9 carries its own byte length, and that many bytes are skipped.
        r_.Skip(r_.U32());
        break;
      default:
        return Fail(
            QCoreApplication::translate("Scenegraph", "an extension item is of unknown kind %1")
                .arg(kind));
    }
    return Need(QT_TRANSLATE_NOOP("Scenegraph", "an extension item"));
  }

  // Checks the header's id against the id the block list gave for this position, then dispatches
  // on the name. Any block name not listed here ends the resource as unusable for a poster.
  void Block(int number, quint32 id) {
    const QByteArray name = r_.String7();
    const quint32 readId = r_.U32();
    const int version = static_cast<int>(r_.U32());
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "a block header"))) return;
    if (readId != id) {
      Fail(QCoreApplication::translate("Scenegraph",
                                       "block %1 (%2) has the id %3, but the block list says %4")
               .arg(number)
               .arg(Text(name), Hex8(readId), Hex8(id)));
      return;
    }
    if (name == "cResourceNode") {
      ResourceNode(version);
    } else if (name == "cDataListExtension") {
      // The extension's type info is followed by one data item, which may be a list holding the
      // rest.
      if (TypeInfo("cExtension") >= 0) DataItem(0);
    } else if (name == "cShapeRefNode") {
      ShapeRefNode(version);
    } else if (name == "cShape") {
      Shape(version);
    } else if (name == "cGeometryNode") {
      GeometryNode(version);
    } else if (name == "cGeometryDataContainer") {
      GeometryData(version);
    } else if (name == rcol::kMaterialBlockName) {
      Material(version);
    } else if (name == rcol::kImageBlockName) {
      Image(version);
    } else {
      Fail(QCoreApplication::translate("Scenegraph",
                                       "it holds a block \"%1\" that a poster does not use")
               .arg(Text(name)));
    }
  }

  // Only version 7 with the tree form (byte 1) is read. Its own name and tag are recorded, and its
  // resource-location reference is checked.
  void ResourceNode(int version) {
    if (!Version("cResourceNode", version, 7, 7)) return;
    const quint8 tree = r_.U8();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the resource node"))) return;
    if (tree != 1) {
      Fail(QCoreApplication::translate(
               "Scenegraph", "its resource node is of the short form %1, used only inside lots")
               .arg(tree));
      return;
    }
    if (!SgResource() || !CompositionTreeNode(true)) return;
    if (!ObjectReference()) return;  // resource location
    r_.U32();                        // purpose
    Need(QT_TRANSLATE_NOOP("Scenegraph", "the resource node"));
  }

  // A shape reference node must name at least one shape. Its shape references are checked but not
  // recorded apart from any file links they use.
  void ShapeRefNode(int version) {
    if (!Version("cShapeRefNode", version, 20, 21) || !RenderableNode()) return;
    const quint32 shapes = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape reference node"))) return;
    if (shapes == 0) {
      Fail(QCoreApplication::translate("Scenegraph", "its shape reference node names no shape"));
      return;
    }
    // The `shapes < 1000` condition means that when 1000 or more are announced, no reference is
    // read at all.
    for (quint32 i = 0; i < shapes && shapes < 1000; ++i) {
      if (!ObjectReference()) return;
    }
    r_.U32();  // display list flags
    const quint32 morphs = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape reference node"))) return;
    if (version >= 21) {
      for (quint32 i = 0; i < morphs && morphs < 1000; ++i) r_.String7();
    }
    // A length-prefixed run of material values is skipped whole.
    r_.Skip(r_.U32());           // material values
    if (version > 19) r_.U32();  // shape colour
    Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape reference node"));
  }

  // Keeps the names of its geometry nodes and, for each part, the subset and material name;
  // FollowShape walks both.
  void Shape(int version) {
    if (!Version("cShape", version, 8, 8) || !SgResource()) return;
    if (TypeInfo("cReferentNode") < 0 || !ObjectGraphNode(false)) return;
    const quint32 lods = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape")) || lods > 1000)
      return void(
          Fail(QCoreApplication::translate("Scenegraph", "its level-of-detail list is broken")));
    r_.Skip(4 * qint64(lods));
    const quint32 meshes = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape")) || meshes > 1000)
      return void(Fail(QCoreApplication::translate("Scenegraph", "its mesh list is broken")));
    for (quint32 i = 0; i < meshes; ++i) {
      r_.U32();  // level of detail
      const quint8 byName = r_.U8();
      if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape's meshes"))) return;
      // Each mesh must be given by name. A name is the only way FollowShape can find the geometry
      // node.
      if (byName != 1)
        return void(
            Fail(QCoreApplication::translate("Scenegraph", "mesh %1 is not given by name").arg(i)));
      // The mesh name is recorded both for FollowShape and as a name that must carry slot digits.
      out_.meshes << Name(true);
    }
    const quint32 parts = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape's meshes")) || parts > 1000)
      return void(Fail(QCoreApplication::translate("Scenegraph", "its part list is broken")));
    for (quint32 i = 0; i < parts; ++i) {
      const QByteArray subset = r_.String7();
      // The material name is recorded as a name spot. The subset name just before it is not, since
      // it names a group within the mesh.
      const QByteArray material = Name(true);
      r_.U8();
      r_.U32();
      r_.U32();
      if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the shape's parts"))) return;
      out_.parts << qMakePair(subset, material);
    }
  }

  // The geometry node must point at its mesh through a file link. A block reference, or no
  // reference at all, leaves `link` at -1 and fails.
  void GeometryNode(int version) {
    if (!Version("cGeometryNode", version, 12, 12)) return;
    // Here the object graph node comes before the resource name.
    if (!ObjectGraphNode(true) || !SgResource()) return;
    r_.U8();
    int link = -1;
    if (!ObjectReference(&link)) return;
    if (link < 0)
      Fail(QCoreApplication::translate(
          "Scenegraph", "its geometry node does not point at a mesh through a file link"));
  }

  // A count, then that many 16-bit values, which are skipped. The default limit of 1 << 20 bounds
  // the skip.
  bool U16List(const char* what, quint32 limit = 1u << 20) {
    const quint32 n = r_.U32();
    if (!Need(what)) return false;
    if (n > limit)
      return Fail(QCoreApplication::translate("Scenegraph", "it announces %1 entries in %2")
                      .arg(n)
                      .arg(QCoreApplication::translate("Scenegraph", what)));
    r_.Skip(2 * qint64(n));
    return Need(what);
  }

  // Zero vertices means an empty mesh with no index count. Otherwise each vertex takes 12 bytes
  // and each index 2. For example, 8 vertices and 36 indices skip 96 + 72 = 168 bytes.
  bool BoundingMesh(const char* what) {
    const quint32 vertices = r_.U32();
    if (!Need(what)) return false;
    if (vertices == 0) return true;
    const quint32 indices = r_.U32();
    if (!Need(what) || vertices > (1u << 20) || indices > (1u << 22)) {
      return Fail(QCoreApplication::translate("Scenegraph", "its %1 is broken")
                      .arg(QCoreApplication::translate("Scenegraph", what)));
    }
    r_.Skip(12 * qint64(vertices) + 2 * qint64(indices));
    return Need(what);
  }

  void GeometryData(int version) {
    // Version 4 stores every index as 16 bits; older versions use 32 and differ elsewhere.
    if (!Version("cGeometryDataContainer", version, 4, 4) || !SgResource()) return;
    // The limit of 1000 is tested together with Need, so a truncated count and an excessive one
    // report the same broken list.
    const quint32 elements = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's elements")) || elements > 1000) {
      return void(Fail(QCoreApplication::translate("Scenegraph", "its element list is broken")));
    }
    for (quint32 i = 0; i < elements; ++i) {
      // Five 4-byte header values, then a length-prefixed data run, then a list of 16-bit values.
      r_.Skip(5 * 4);  // count, identity, repetition, block format, set format
      r_.Skip(r_.U32());
      if (!U16List(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's elements"))) return;
    }
    const quint32 linkages = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's linkages")) || linkages > 1000) {
      return void(Fail(QCoreApplication::translate("Scenegraph", "its linkage list is broken")));
    }
    for (quint32 i = 0; i < linkages; ++i) {
      if (!U16List(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's linkages"))) return;
      r_.U32();  // referenced array size
      r_.U32();  // active elements
      // Three alias lists follow each linkage's two counts.
      for (int alias = 0; alias < 3; ++alias) {
        if (!U16List(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's linkages"))) return;
      }
    }
    const quint32 groups = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's subsets")) || groups > 1000) {
      return void(Fail(QCoreApplication::translate("Scenegraph", "its subset list is broken")));
    }
    for (quint32 i = 0; i < groups; ++i) {
      r_.U32();  // primitive type
      const quint32 linkage = r_.U32();
      const QByteArray name = r_.String7();
      if (!U16List(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's subsets"))) return;
      r_.U32();  // opacity
      if (!U16List(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's subsets"))) return;
      // A subset must use one of the linkages already read. For example, with 2 linkages a subset
      // using linkage 2 fails.
      if (linkage >= linkages) {
        return void(
            Fail(QCoreApplication::translate("Scenegraph", "subset \"%1\" uses linkage %2 of %3")
                     .arg(Text(name))
                     .arg(linkage)
                     .arg(linkages)));
      }
      // The subset names are gathered so that FollowShape can check each shape part's subset
      // against the meshes it reaches.
      out_.subsets << name;
    }
    const quint32 transforms = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's model")) || transforms > 10000) {
      return void(Fail(QCoreApplication::translate("Scenegraph", "its model is broken")));
    }
    // Each transform takes 28 bytes and is skipped.
    r_.Skip(28 * qint64(transforms));
    const quint32 pairs = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's model")) || pairs > 10000)
      return void(Fail(QCoreApplication::translate("Scenegraph", "its model is broken")));
    // Each pair is two names, so twice `pairs` strings are read.
    for (quint32 i = 0; i < 2 * pairs; ++i) r_.String7();
    if (!BoundingMesh(QT_TRANSLATE_NOOP("Scenegraph", "bounding mesh"))) return;
    const quint32 joints = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the mesh's joints")) || joints > 10000)
      return void(Fail(QCoreApplication::translate("Scenegraph", "its joints are broken")));
    for (quint32 i = 0; i < joints; ++i) {
      if (!BoundingMesh(QT_TRANSLATE_NOOP("Scenegraph", "joint bounding mesh"))) return;
    }
  }

  // The description is recorded as a name spot that need not carry slot digits. Among the
  // properties, only the value of stdMatBaseTextureName is recorded and kept for FollowMaterial.
  void Material(int version) {
    if (!Version(rcol::kMaterialBlockName, version, 8, 11) || !SgResource()) return;
    Name(true, false);  // description, the material's name by custom
    r_.String7();       // material type
    const quint32 properties = r_.U32();
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the material")) || properties > 10000) {
      return void(Fail(QCoreApplication::translate("Scenegraph", "its property list is broken")));
    }
    for (quint32 i = 0; i < properties; ++i) {
      const QByteArray key = r_.String7();
      const bool texture = key == "stdMatBaseTextureName";
      const QByteArray value = Name(texture);
      if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the material's properties"))) return;
      if (texture) out_.baseTexture = value;
    }
    // Versions after 8 end with a list of texture names, each recorded as a name that must carry
    // slot digits.
    if (version > 8) {
      const quint32 textures = r_.U32();
      if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the material's texture list")) ||
          textures > 1000) {
        return void(Fail(QCoreApplication::translate("Scenegraph", "its texture list is broken")));
      }
      for (quint32 i = 0; i < textures; ++i) Name(true);
      Need(QT_TRANSLATE_NOOP("Scenegraph", "the material's texture list"));
    }
  }

  // Walks every texture and level to reach the block's end, unlike ReadTexture, which stops after
  // the first texture. The version 9 name is recorded as a name spot.
  void Image(int version) {
    if (!Version(rcol::kImageBlockName, version, 7, 9) || !SgResource()) return;
    r_.Skip(4 * 3);  // width, height, format
    const quint32 mipLevels = r_.U32();
    r_.U32();  // purpose
    const quint32 textures = r_.U32();
    r_.U32();
    if (version == 9) Name(true);
    if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the texture's header")) || textures > 100 ||
        mipLevels > 100) {
      return void(Fail(QCoreApplication::translate("Scenegraph", "its texture header is broken")));
    }
    // Version 9 gives each texture its own level count; earlier versions reuse the header's
    // mip-level count.
    for (quint32 t = 0; t < textures; ++t) {
      const quint32 levels = version == 9 ? r_.U32() : mipLevels;
      if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the texture's levels")) || levels > 100) {
        return void(Fail(QCoreApplication::translate("Scenegraph", "its level list is broken")));
      }
      for (quint32 level = 0; level < levels; ++level) {
        const quint8 kind = r_.U8();
        if (kind == rcol::kLevelEmbedded) {
          r_.Skip(r_.U32());
        } else if (kind == rcol::kLevelLifoReference) {
          r_.String7();
        } else {
          return void(
              Fail(QCoreApplication::translate("Scenegraph", "level %1 is of unknown kind %2")
                       .arg(level)
                       .arg(kind)));
        }
        if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the texture's levels"))) return;
      }
      r_.U32();                    // creator
      if (version >= 8) r_.U32();  // flags
      if (!Need(QT_TRANSLATE_NOOP("Scenegraph", "the texture's levels"))) return;
    }
  }

  ByteReader r_;
  qint64 end_;
  Resource& out_;
  quint32 blocks_ = 0;
};

// --- The chain -------------------------------------------------------------------------

class ChainReader {
 public:
  ChainReader(const QByteArray& bytes, const PackageIndex& index, ScenegraphReport& report)
      : bytes_(bytes), index_(index), report_(report) {}

  // Every scenegraph resource is parsed before the chain is walked, because Find and Linked search
  // the finished list. FindSlotDigits runs last: it needs the model name and position that
  // ReadObject sets, and the `reached_` set that the Follow steps fill.
  void Read() {
    for (int i = 0; i < index_.entries.size(); ++i) {
      const PackageEntry& e = index_.entries[i];
      if (!e.insideFile || !IsScenegraphType(e.type)) continue;
      Resource resource;
      resource.entry = i;
      resource.type = e.type;
      // A compressed resource is kept with a reason instead of being parsed. Find can still match
      // it by its index key.
      if (e.compressed) {
        resource.malformed = QCoreApplication::translate("Scenegraph", "it is stored compressed");
      } else {
        RcolReader(bytes_, e, resource).Read();
      }
      resources_ << resource;
    }
    // A malformed resource is reported once here; its key is not checked against its name.
    for (const Resource& r : resources_) CheckOwnKey(r);

    const int objd = Local(dbpf::kTypeObjd, -1);
    if (objd < 0) {
      Problem(QCoreApplication::translate(
          "Scenegraph", "The package holds no object definition (OBJD) in its own group."));
    } else {
      ReadObject(objd);
    }
    // True when a resource node or shape exists: the package then plainly means to have a model.
    const bool anyModelPart = std::any_of(resources_.begin(), resources_.end(), [](const auto& r) {
      return r.type == dbpf::kTypeCres || r.type == dbpf::kTypeShpe;
    });
    if (!report_.hasModel) {
      const QString missing = QCoreApplication::translate(
          "Scenegraph",
          "The package has no model-name list (STR# 0x85): the game finds no model for the "
          "object, so it has nothing to draw and no catalogue picture.");
      // A missing model-name list is a problem only when model parts exist; otherwise it is only a
      // warning.
      if (anyModelPart) {
        Problem(missing);
      } else {
        report_.warnings << missing;
      }
    }
    // The unreached warnings are given only when a model list exists; without one, every resource
    // would be listed as unreached.
    if (report_.hasModel) {
      for (int i = 0; i < resources_.size(); ++i) {
        if (!reached_.contains(i)) {
          report_.warnings << QCoreApplication::translate(
                                  "Scenegraph",
                                  "The %1 is not reached from the object: the game never uses it.")
                                  .arg(Describe(resources_[i]));
        }
      }
    }
    FindSlotDigits();
  }

 private:
  // Drops exact duplicates. The same missing texture named by several materials is then reported
  // once.
  void Problem(const QString& message) {
    if (!report_.problems.contains(message)) report_.problems << message;
  }

  QString Label(int entry) const { return ResourceLabel(index_, entry); }

  QString Short(const Resource& r) const {
    return QStringLiteral("%1 %2").arg(ResourceTypeName(r.type), Text(r.name));
  }

  // A step to a resource of the package's own group, found by its number.
  void LocalStep(const QString& from, int entry, const QString& how) {
    const PackageEntry& e = index_.entries[entry];
    report_.chain << QStringLiteral("%1 -> %2 %3 (#%4, %5)")
                         .arg(from, ResourceTypeName(e.type), Hex8(e.instance))
                         .arg(entry + 1)
                         .arg(how);
  }

  // Unlike LocalStep, this skips a line already in the chain, so that one mesh reached from two
  // shapes is listed once.
  void Step(const QString& from, int to, const QString& how) {
    const QString line = QStringLiteral("%1 -> %2 (#%3, %4)")
                             .arg(from, Short(resources_[to]))
                             .arg(resources_[to].entry + 1)
                             .arg(how);
    if (!report_.chain.contains(line)) report_.chain << line;
  }

  QString Describe(const Resource& r) const {
    if (r.name.isEmpty()) return QStringLiteral("%1 (%2)").arg(KindWords(r.type), Label(r.entry));
    return QStringLiteral("%1 %2 (%3)").arg(KindWords(r.type), Text(r.name), Label(r.entry));
  }

  // The byte position of 4-byte field `field` within index entry `entry`. Field 2 is the instance
  // and field 3 the resource id. For example, with indexOffset 1000 and 24-byte entries, entry 3's
  // instance lies at 1000 + 72 + 8 = 1080.
  qint64 KeyFieldAt(int entry, int field) const {
    return index_.indexOffset + qint64(entry) * index_.entrySize + 4 * field;
  }
  bool LongEntries() const { return index_.entrySize == dbpf::kLongEntrySize; }

  // An entry of the package's own group by type and instance (-1 for any instance).
  int Local(quint32 type, qint64 instance) const {
    for (int i = 0; i < index_.entries.size(); ++i) {
      const PackageEntry& e = index_.entries[i];
      if (e.type == type && e.group == dbpf::kGroupLocal && e.insideFile &&
          (instance < 0 || e.instance == quint32(instance))) {
        return i;
      }
    }
    return -1;
  }

  // Hashes the resource's own name and compares the result with the key the index files it under.
  // The resource id is compared only when index entries carry one.
  void CheckOwnKey(const Resource& r) {
    if (!r.malformed.isEmpty()) {
      Problem(
          QCoreApplication::translate("Scenegraph", "The %1 cannot be read to its last byte: %2.")
              .arg(Describe(r), r.malformed));
      return;
    }
    const PackageEntry& e = index_.entries[r.entry];
    const quint32 instance = ScenegraphInstance(r.name);
    const quint32 resourceId = ScenegraphResourceId(r.name);
    if (e.instance != instance || (LongEntries() && e.resourceId != resourceId)) {
      Problem(QCoreApplication::translate(
                  "Scenegraph",
                  "The index keys the %1 under instance %2 and resource id %3, but its name "
                  "hashes to %4 and %5: the game looks for it there.")
                  .arg(Describe(r), Hex8(e.instance), Hex8(e.resourceId), Hex8(instance),
                       Hex8(resourceId)));
    }
  }

  // The scenegraph resource a name refers to (the name as written, with its type's ending),
  // or -1 after saying it is missing.
  int Find(quint32 type, const QByteArray& name, quint32 referrerGroup, const QString& who,
           const QString& role) {
    // The group comes from the name and the referrer's group, so a name in a shape is resolved in
    // the shape's group. The first resource with the full key is returned.
    const quint32 group = ScenegraphGroup(name, referrerGroup);
    const quint32 instance = ScenegraphInstance(name);
    const quint32 resourceId = ScenegraphResourceId(name);
    for (int i = 0; i < resources_.size(); ++i) {
      const PackageEntry& e = index_.entries[resources_[i].entry];
      if (e.type == type && e.group == group && e.instance == instance &&
          (!LongEntries() || e.resourceId == resourceId)) {
        return i;
      }
    }
    Problem(QCoreApplication::translate(
                "Scenegraph",
                "%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, "
                "resource id %8).")
                .arg(who, role, Text(name), ResourceTypeName(type), Text(WithoutGroupPrefix(name)),
                     Hex8(group), Hex8(instance), Hex8(resourceId)));
    return -1;
  }

  // The resources a resource's blocks point at through its file links, of one type.
  QVector<int> Linked(const Resource& from, quint32 type, const QString& role) {
    QVector<int> found;
    for (int l : from.linkRefs) {
      const Link& link = from.links[l];
      if (link.type != type) {
        Problem(QCoreApplication::translate("Scenegraph", "The %1 links a %2 where its %3 belongs.")
                    .arg(Describe(from), ResourceTypeName(link.type), role));
        continue;
      }
      int hit = -1;
      for (int i = 0; i < resources_.size(); ++i) {
        const PackageEntry& e = index_.entries[resources_[i].entry];
        if (e.type == link.type && e.group == link.group && e.instance == link.instance &&
            (!LongEntries() || e.resourceId == link.resourceId)) {
          hit = i;
        }
      }
      if (hit < 0) {
        Problem(QCoreApplication::translate(
                    "Scenegraph",
                    "The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the "
                    "package does not hold.")
                    .arg(Describe(from), role, ResourceTypeName(link.type), Hex8(link.group),
                         Hex8(link.instance), Hex8(link.resourceId)));
        continue;
      }
      found << hit;
    }
    if (from.linkRefs.isEmpty())
      Problem(QCoreApplication::translate("Scenegraph", "The %1 links no %2.")
                  .arg(Describe(from), role));
    return found;
  }

  // Reads the OBJD's fields straight from the package bytes after checking size and compression.
  // It checks the CTSS and OBJf, then follows the model. Finding the model-name list sets
  // `hasModel`, even if a later step fails.
  void ReadObject(int objd) {
    const PackageEntry& e = index_.entries[objd];
    if (e.compressed || e.size < objd::kFieldsEnd) {
      Problem(QCoreApplication::translate(
                  "Scenegraph", "The object definition (%1) is too short or compressed to be read.")
                  .arg(Label(objd)));
      return;
    }
    // Reads a little-endian 16-bit field at byte `at` of the OBJD; the size check above keeps
    // every field inside the entry.
    auto field = [&](int at) {
      return qFromLittleEndian<quint16>(bytes_.constData() + e.offset + at);
    };

    const quint16 catalogue = field(objd::kCatalogueStringsId);
    if (const int ctss = Local(dbpf::kTypeCtss, catalogue); ctss < 0) {
      Problem(QCoreApplication::translate(
                  "Scenegraph",
                  "The object definition names its catalogue text by instance %1, but the "
                  "package holds no CTSS with that instance.")
                  .arg(Hex8(catalogue)));
    } else {
      LocalStep(QStringLiteral("OBJD"), ctss,
                QCoreApplication::translate("Scenegraph", "catalogue strings id"));
    }
    const int objf = Local(dbpf::kTypeObjf, e.instance);
    if (objf < 0) {
      Problem(QCoreApplication::translate(
                  "Scenegraph",
                  "The package holds no function table (OBJf) with the object definition's "
                  "instance %1.")
                  .arg(Hex8(e.instance)));
    } else {
      LocalStep(QStringLiteral("OBJD"), objf,
                QCoreApplication::translate("Scenegraph", "same instance"));
      ReadFunctions(objf);
    }

    const int names = Local(dbpf::kTypeStr, kModelNamesInstance);
    // Without the list `hasModel` stays false, and Read reports that.
    if (names < 0) return;
    report_.hasModel = true;
    LocalStep(QStringLiteral("OBJD"), names,
              QCoreApplication::translate("Scenegraph", "model names"));
    const quint16 graphic = field(kObjdDefaultGraphic);
    qint64 at = -1;
    const QByteArray model = ModelName(names, graphic, &at);
    // A negative position means ModelName has already reported why no entry was found.
    if (at < 0) return;
    report_.modelName = model;
    modelAt_ = at;
    const int cres =
        Find(dbpf::kTypeCres, model + "_cres", dbpf::kGroupLocal,
             QCoreApplication::translate("Scenegraph", "The model-name list (STR# 0x85)"),
             QCoreApplication::translate("Scenegraph", "the resource node"));
    // The model name with "_cres" appended names the resource node in the package's own group.
    if (cres >= 0) FollowResourceNode(cres);
  }

  // After the name come two unnamed 4-byte values, a magic word and an entry count. Each entry
  // holds two 16-bit behaviour ids, and only ids in the object's own range are looked up. For
  // example, 0x0100 is passed over while 0x1002 must exist as a local BHAV with instance 0x1002.
  void ReadFunctions(int objf) {
    const PackageEntry& e = index_.entries[objf];
    ByteReader r(bytes_, e.offset, e.end());
    r.Skip(textlist::kNameSize);
    r.U32();
    r.U32();
    const quint32 magic = r.U32();
    const quint32 count = r.U32();
    if (!r.ok() || magic != kObjfMagic || count > 1000) {
      Problem(QCoreApplication::translate("Scenegraph",
                                          "The function table (%1) is not a function table.")
                  .arg(Label(objf)));
      return;
    }
    for (quint32 i = 0; i < count; ++i) {
      // Both ids of the entry are read in order before either is checked, so the reader advances 4
      // bytes per entry even when ids are skipped.
      for (const quint16 bhav : {r.U16(), r.U16()}) {
        if (bhav < kFirstLocalBhav || bhav > kLastLocalBhav) continue;
        if (const int found = Local(kTypeBhav, bhav); found >= 0) {
          LocalStep(QStringLiteral("OBJf"), found,
                    QCoreApplication::translate("Scenegraph", "entry %1").arg(i));
        } else {
          Problem(QCoreApplication::translate(
                      "Scenegraph",
                      "The function table's entry %1 runs behaviour %2, which the package does "
                      "not hold.")
                      .arg(i)
                      .arg(Hex8(bhav)));
        }
      }
    }
    // The table must end exactly at the entry's end; trailing or missing bytes are reported after
    // the entries are checked.
    if (!r.ok() || r.pos() != e.end()) {
      Problem(QCoreApplication::translate(
                  "Scenegraph", "The function table (%1) does not end after its %2 entries.")
                  .arg(Label(objf))
                  .arg(count));
    }
  }

  // The whole list must be readable, in the expected format, uncompressed and ending exactly at
  // the entry's end before any entry is picked. This matches the game reading it in full.
  QByteArray ModelName(int names, quint16 graphic, qint64* at) {
    const PackageEntry& e = index_.entries[names];
    ByteReader r(bytes_, e.offset, e.end());
    r.Skip(textlist::kNameSize);
    const quint16 format = r.U16();
    const quint16 count = r.U16();
    QVector<QPair<quint8, qint64>> values;  // language, start
    for (int n = 0; n < count && r.ok(); ++n) {
      const quint8 language = r.U8();
      const qint64 begin = r.pos();
      r.CString();
      r.CString();
      values << qMakePair(language, begin);
    }
    if (e.compressed || !r.ok() || format != textlist::kFormatCode || r.pos() != e.end()) {
      Problem(QCoreApplication::translate(
                  "Scenegraph", "The model-name list (%1) cannot be read to its last byte.")
                  .arg(Label(names)));
      return {};
    }
    // The game reads the list in the default language; the object's default graphic picks
    // the entry.
    int k = 0;
    // Only US English strings are counted. With languages [en, fr, en] and graphic 1, the third
    // string is picked.
    for (const auto& v : values) {
      if (v.first != textlist::kLanguageEnglishUs) continue;
      if (k++ == graphic) {
        *at = v.second;
        // Copies the string from its start up to the next NUL in the package bytes.
        return bytes_.mid(v.second, bytes_.indexOf('\0', v.second) - v.second);
      }
    }
    Problem(QCoreApplication::translate(
                "Scenegraph",
                "The model-name list (%1) has no entry %2 in US English, the object's default "
                "graphic.")
                .arg(Label(names))
                .arg(graphic));
    return {};
  }

  // Marks the node as reached, then follows each shape it links to.
  void FollowResourceNode(int cres) {
    reached_ << cres;
    Step(QStringLiteral("STR# 0x85"), cres, QCoreApplication::translate("Scenegraph", "by name"));
    for (int shpe : Linked(resources_[cres], dbpf::kTypeShpe,
                           QCoreApplication::translate("Scenegraph", "shape"))) {
      Step(Short(resources_[cres]), shpe,
           QCoreApplication::translate("Scenegraph", "by file link"));
      FollowShape(shpe);
    }
  }

  // Names in the shape are resolved in the shape's own group. Subsets are gathered from every mesh
  // the shape reaches, and each part's subset must be among them.
  void FollowShape(int shpe) {
    reached_ << shpe;
    const Resource& shape = resources_[shpe];
    const quint32 group = index_.entries[shape.entry].group;
    QSet<QByteArray> subsets;
    QStringList meshNames;
    for (const QByteArray& mesh : shape.meshes) {
      const int gmnd =
          Find(dbpf::kTypeGmnd, mesh, group,
               QCoreApplication::translate("Scenegraph", "The %1").arg(Describe(shape)),
               QCoreApplication::translate("Scenegraph", "the geometry node"));
      if (gmnd < 0) continue;
      reached_ << gmnd;
      Step(Short(shape), gmnd, QCoreApplication::translate("Scenegraph", "by name"));
      for (int gmdc : Linked(resources_[gmnd], dbpf::kTypeGmdc,
                             QCoreApplication::translate("Scenegraph", "mesh"))) {
        reached_ << gmdc;
        Step(Short(resources_[gmnd]), gmdc,
             QCoreApplication::translate("Scenegraph", "by file link"));
        meshNames << Text(resources_[gmdc].name);
        for (const QByteArray& s : resources_[gmdc].subsets) subsets << s;
      }
    }
    if (shape.meshes.isEmpty())
      Problem(
          QCoreApplication::translate("Scenegraph", "The %1 names no mesh.").arg(Describe(shape)));
    if (shape.parts.isEmpty())
      Problem(QCoreApplication::translate("Scenegraph", "The %1 has no part to draw.")
                  .arg(Describe(shape)));
    for (const auto& part : shape.parts) {
      // The subset check is skipped when no mesh was reached, so a missing mesh does not also
      // report every part.
      if (!meshNames.isEmpty() && !subsets.contains(part.first)) {
        Problem(
            QCoreApplication::translate(
                "Scenegraph", "The %1 draws the subset \"%2\", which its mesh %3 does not have.")
                .arg(Describe(shape), Text(part.first), meshNames.join(QStringLiteral(", "))));
      }
      // The material name with "_txmt" appended is looked up; each part is followed to its
      // material even when its subset is missing.
      const int txmt =
          Find(dbpf::kTypeTxmt, part.second + "_txmt", group,
               QCoreApplication::translate("Scenegraph", "The %1").arg(Describe(shape)),
               QCoreApplication::translate("Scenegraph", "for its part \"%1\" the material")
                   .arg(Text(part.first)));
      if (txmt >= 0) {
        Step(Short(shape), txmt,
             QCoreApplication::translate("Scenegraph", "by name, part \"%1\"")
                 .arg(Text(part.first)));
        FollowMaterial(txmt);
      }
    }
  }

  // Resolves the material's base texture name with "_txtr" appended in the material's group. Every
  // texture reached is appended to the report in order; ReadPosterPackage decodes the first.
  void FollowMaterial(int txmt) {
    reached_ << txmt;
    const Resource& material = resources_[txmt];
    if (material.baseTexture.isEmpty()) {
      Problem(QCoreApplication::translate("Scenegraph",
                                          "The %1 names no texture (stdMatBaseTextureName).")
                  .arg(Describe(material)));
      return;
    }
    const int txtr =
        Find(dbpf::kTypeTxtr, material.baseTexture + "_txtr", index_.entries[material.entry].group,
             QCoreApplication::translate("Scenegraph", "The %1").arg(Describe(material)),
             QCoreApplication::translate("Scenegraph", "the texture"));
    if (txtr < 0) return;
    reached_ << txtr;
    Step(Short(material), txtr, QCoreApplication::translate("Scenegraph", "by name"));
    report_.textures << resources_[txtr].entry;
    const PackageEntry& e = index_.entries[resources_[txtr].entry];
    // The picture is written at a fixed byte position. A texture that does not contain it is
    // reached, but would not show the written picture.
    if (!e.Contains(layout::kTextureArea.offset)) {
      Problem(QCoreApplication::translate(
                  "Scenegraph",
                  "The %1 names the %2, but the poster's picture is written into another "
                  "resource (byte %3).")
                  .arg(Describe(material), Describe(resources_[txtr]))
                  .arg(layout::kTextureArea.offset));
    }
  }

  // A package is made for slots when its model name ends in two digits and every scenegraph
  // name begins with that model name: the two digits are then the slot's.
  void FindSlotDigits() {
    // The stem is the model name without its group prefix, in lower case, slot digits included.
    // For "poster07" the stem has 8 characters and the slot digits are its last two.
    QByteArray stem = WithoutGroupPrefix(report_.modelName).toLower();
    const bool slotted = stem.size() >= 2 && std::isdigit(uchar(stem.at(stem.size() - 1))) &&
                         std::isdigit(uchar(stem.at(stem.size() - 2)));
    if (!slotted) {
      // A package with no scenegraph resources gets no warning here.
      if (!resources_.isEmpty()) {
        report_.warnings << QCoreApplication::translate(
            "Scenegraph",
            "The scenegraph names carry no slot digits: every poster made "
            "from this template has the same names and keys, so posters "
            "installed side by side will share one picture.");
      }
      return;
    }
    // Gives the position of the two digits inside a name that begins with the stem
    // (case-insensitive) and has no surrounding whitespace, or -1. For "poster07_shpe" at 5000
    // with no prefix and an 8-character stem, that is 5000 + 0 + 8 - 2 = 5006.
    auto digitsIn = [&](qint64 at, int size) -> qint64 {
      const QByteArray text = bytes_.mid(at, size);
      const QByteArray bare = WithoutGroupPrefix(text);
      if (!bare.toLower().startsWith(stem) || text.trimmed() != text) return -1;
      return at + (text.size() - bare.size()) + stem.size() - 2;
    };
    report_.modelStemSize = int(stem.size());
    // The first position is the model name's own digits in the model-name list, counted from its
    // start past any group prefix.
    report_.slotDigitsAt << modelAt_ +
                                (report_.modelName.size() -
                                 WithoutGroupPrefix(report_.modelName).size()) +
                                stem.size() - 2;
    // Only resources whose own name carries the stem get key spots, since only their hashes change
    // when the digits do.
    QVector<bool> slottedName(resources_.size(), false);
    for (int i = 0; i < resources_.size(); ++i) {
      const Resource& r = resources_[i];
      for (const NameSpot& spot : r.names) {
        const qint64 digits = digitsIn(spot.at, spot.size);
        if (digits >= 0) {
          report_.slotDigitsAt << digits;
          // Marks the resource when the spot is its own name. Other names in it do not change its
          // key.
          if (spot.at == r.nameAt) slottedName[i] = true;
        } else if (spot.mustCarrySlot) {
          report_.warnings << QCoreApplication::translate(
                                  "Scenegraph",
                                  "The name %1 in the %2 does not begin with the model name "
                                  "%3: every poster made from this template shares it.")
                                  .arg(Text(bytes_.mid(spot.at, spot.size)), Describe(r),
                                       Text(stem));
        }
      }
    }
    for (int i = 0; i < resources_.size(); ++i) {
      const Resource& r = resources_[i];
      if (!slottedName[i]) continue;
      // The index entry's instance and, with long entries, its resource id are rehashed from the
      // own name.
      report_.keys << KeySpot{KeyFieldAt(r.entry, 2), LongEntries() ? KeyFieldAt(r.entry, 3) : -1,
                              r.nameAt, int(r.name.size())};
      // The file links that point at it carry the same key.
      for (const Resource& from : resources_) {
        // A file link in any resource whose key equals this resource's entry key gets its key
        // rehashed from the same name.
        for (const Link& link : from.links) {
          const PackageEntry& e = index_.entries[r.entry];
          if (link.type == e.type && link.group == e.group && link.instance == e.instance &&
              (!LongEntries() || link.resourceId == e.resourceId)) {
            report_.keys << KeySpot{link.at + 4, link.at + 8, r.nameAt, int(r.name.size())};
          }
        }
      }
    }
    // A position found through more than one name is kept once, so each digit pair is written
    // once.
    std::sort(report_.slotDigitsAt.begin(), report_.slotDigitsAt.end());
    report_.slotDigitsAt.erase(
        std::unique(report_.slotDigitsAt.begin(), report_.slotDigitsAt.end()),
        report_.slotDigitsAt.end());
  }

  const QByteArray& bytes_;
  const PackageIndex& index_;
  ScenegraphReport& report_;
  QVector<Resource> resources_;
  QSet<int> reached_;
  qint64 modelAt_ = -1;
};

}  // namespace

// Reads the report only. Nothing in `bytes` is changed here.
ScenegraphReport ReadScenegraph(const QByteArray& bytes, const PackageIndex& index) {
  ScenegraphReport report;
  ChainReader(bytes, index, report).Read();
  return report;
}

namespace {

// Every key hashed from a name gets the hash of the name as it now stands.
void RehashKeys(QByteArray& packageBytes, const QVector<KeySpot>& keys) {
  // The name is read from the package as it now stands, so names must be rewritten before this
  // runs.
  for (const KeySpot& key : keys) {
    const QByteArray name = packageBytes.mid(key.nameAt, key.nameSize);
    qToLittleEndian(ScenegraphInstance(name), packageBytes.data() + key.instanceAt);
    if (key.resourceIdAt >= 0) {
      qToLittleEndian(ScenegraphResourceId(name), packageBytes.data() + key.resourceIdAt);
    }
  }
}

}  // namespace

// The new stem must have the same length as the old one, so that every recorded position stays
// valid and the file keeps its size. Each slot-digit position minus (stem size − 2) is the stem's
// start. For an 8-character stem with digits at 5006, bytes 5000 to 5007 are replaced, digits
// included. It gives false when no slotted stem was found or the lengths differ.
bool WriteModelStem(QByteArray& packageBytes, const QByteArray& stem) {
  const Result<PackageIndex> index = ReadPackageIndex(packageBytes);
  if (!index) return false;
  const ScenegraphReport report = ReadScenegraph(packageBytes, *index);
  if (report.modelStemSize < 2 || stem.size() != report.modelStemSize) return false;
  for (const qint64 digits : report.slotDigitsAt) {
    packageBytes.replace(digits - (report.modelStemSize - 2), stem.size(), stem);
  }
  RehashKeys(packageBytes, report.keys);
  return true;
}

void WriteSlotNames(QByteArray& packageBytes, const QString& slot) {
  // Anything other than two ASCII digits leaves the package as it is, without a message.
  if (slot.size() != 2 || !slot[0].isDigit() || !slot[1].isDigit() || slot[0].unicode() > 0x7F ||
      slot[1].unicode() > 0x7F) {
    return;
  }
  const Result<PackageIndex> index = ReadPackageIndex(packageBytes);
  if (!index) return;
  const ScenegraphReport report = ReadScenegraph(packageBytes, *index);
  // Each position takes the slot's two digits in place, so the package's size and layout do not
  // change.
  for (const qint64 at : report.slotDigitsAt) {
    packageBytes[at] = char(slot[0].unicode());
    packageBytes[at + 1] = char(slot[1].unicode());
  }
  // Keys are rehashed only after every name holds its new digits.
  RehashKeys(packageBytes, report.keys);
}

}  // namespace velvane
