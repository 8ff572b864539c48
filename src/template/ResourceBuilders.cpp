#include "template/ResourceBuilders.h"

#include "package/PackageFormat.h"
#include "template/ByteWriter.h"

namespace velvane::templategen {
namespace {

// The collection header of a scenegraph resource with one block and no links to other
// resources (those are found by name), then the block's name, id and version and the
// cSGResource naming the resource.
void BeginScenegraph(ByteWriter& w, const char* blockName, quint32 blockId, quint32 version,
                     const QByteArray& resourceName) {
  w.U32(rcol::kVersionMark);
  w.U32(0);
  w.U32(1);
  w.U32(blockId);
  w.String7(blockName);
  w.U32(blockId);
  w.U32(version);
  w.String7(rcol::kResourceBlockName);
  w.U32(rcol::kResourceBlockId);
  w.U32(rcol::kResourceBlockVersion);
  w.String7(resourceName);
}

// The word after the creator id; package editors write this value for textures they make.
constexpr quint32 kTextureFlags = 0x41200000;
constexpr float kPurposeObject = 1.0f;

}  // namespace

void ObjectDefinition::Set16(int byteOffset, quint16 value) {
  fields.at((byteOffset - objd::kNameSize) / 2) = value;
}

void ObjectDefinition::Set32(int byteOffset, quint32 value) {
  Set16(byteOffset, static_cast<quint16>(value & 0xFFFF));
  Set16(byteOffset + 2, static_cast<quint16>(value >> 16));
}

QByteArray ObjdBytes(const ObjectDefinition& definition) {
  ByteWriter w;
  w.Fixed(definition.name, objd::kNameSize);
  for (quint16 field : definition.fields) w.U16(field);
  w.U32(static_cast<quint32>(definition.name.size()));
  w.Bytes(definition.name);
  return w.bytes();
}

QByteArray ObjfBytes(const QByteArray& name, const QVector<FunctionEntry>& entries) {
  ByteWriter w;
  w.Fixed(name, behaviour::kNameSize);
  w.U32(0);
  w.U32(0);
  w.U32(dbpf::kTypeObjf);
  w.U32(static_cast<quint32>(entries.size()));
  for (const FunctionEntry& entry : entries) {
    w.U16(entry.guard);
    w.U16(entry.action);
  }
  return w.bytes();
}

QByteArray AssignmentBehaviourBytes(const QByteArray& name,
                                    const QVector<DataAssignment>& assignments) {
  ByteWriter w;
  w.Fixed(name, behaviour::kNameSize);
  w.U16(behaviour::kSignature);
  w.U16(static_cast<quint16>(assignments.size()));
  w.U8(0);   // tree type
  w.U8(0);   // arguments
  w.U8(0);   // locals
  w.U8(0);   // flags
  w.U32(0);  // tree version
  for (int i = 0; i < assignments.size(); ++i) {
    const bool last = i + 1 == assignments.size();
    w.U16(behaviour::kOpcodeExpression);
    w.U16(last ? behaviour::kReturnTrue : static_cast<quint16>(i + 1));
    // An assignment never comes out false; if the game says it did, stop with an error.
    w.U16(behaviour::kReturnError);
    w.U8(0);  // node version
    w.U16(assignments[i].item);
    w.U16(assignments[i].value);
    w.U8(0);  // unsigned
    w.U8(behaviour::kOperatorAssign);
    w.U8(behaviour::kOwnerMyObjectData);
    w.U8(behaviour::kOwnerLiteral);
    w.Bytes(QByteArray(8, '\0'));
  }
  return w.bytes();
}

QByteArray TextListBytes(const QByteArray& name, const QVector<TextEntry>& entries,
                         QVector<qint64>* valueAt) {
  ByteWriter w;
  w.Fixed(name, textlist::kNameSize);
  w.U16(textlist::kFormatCode);
  w.U16(static_cast<quint16>(entries.size()));
  for (const TextEntry& entry : entries) {
    w.U8(entry.language);
    if (valueAt) valueAt->append(w.size());
    w.CString(entry.value);
    w.CString(entry.description);
  }
  return w.bytes();
}

QByteArray MaterialBytes(const QByteArray& name, const QByteArray& description,
                         const QByteArray& materialType,
                         const QVector<QPair<QByteArray, QByteArray>>& properties,
                         const QVector<QByteArray>& textures) {
  ByteWriter w;
  BeginScenegraph(w, rcol::kMaterialBlockName, rcol::kMaterialBlockId, rcol::kMaterialBlockVersion,
                  name);
  w.String7(description);
  w.String7(materialType);
  w.U32(static_cast<quint32>(properties.size()));
  for (const auto& property : properties) {
    w.String7(property.first);
    w.String7(property.second);
  }
  w.U32(static_cast<quint32>(textures.size()));
  for (const QByteArray& texture : textures) w.String7(texture);
  return w.bytes();
}

QByteArray Dxt5TextureBytes(const QByteArray& name, int width, int height,
                            const QByteArray& levelData, qint64* levelDataAt) {
  ByteWriter w;
  BeginScenegraph(w, rcol::kImageBlockName, rcol::kImageBlockId, rcol::kImageBlockVersion, name);
  w.U32(static_cast<quint32>(width));
  w.U32(static_cast<quint32>(height));
  w.U32(rcol::kImageFormatDxt5);
  w.U32(1);  // mipmap levels
  w.F32(kPurposeObject);
  w.U32(1);  // textures
  w.U32(0);
  w.String7(name);
  w.U32(1);  // levels of this texture, smallest first; the only one is also the largest
  w.U8(rcol::kLevelEmbedded);
  w.U32(static_cast<quint32>(levelData.size()));
  if (levelDataAt) *levelDataAt = w.size();
  w.Bytes(levelData);
  w.U32(rcol::kCreatorNone);
  w.U32(kTextureFlags);
  return w.bytes();
}

}  // namespace velvane::templategen
