#pragma once

#include <QByteArray>
#include <QPair>
#include <QVector>
#include <array>

namespace velvane::templategen {

// The bytes of the resources a poster object is made of, each laid out as the game reads it.

// Object definition (OBJD): the internal name and the 108 16-bit fields.
struct ObjectDefinition {
  QByteArray name;
  std::array<quint16, 108> fields{};
  // Sets the field at `byteOffset` (an objd:: constant), a 32-bit value low word first.
  void Set16(int byteOffset, quint16 value);
  void Set32(int byteOffset, quint32 value);
};
QByteArray ObjdBytes(const ObjectDefinition& definition);

// The object's function table (OBJf), with no functions: the object has no behaviour of its
// own.
QByteArray ObjfBytes(const QByteArray& name);

// A text list (STR#, CTSS). `valueAt` receives, per entry, where its value starts in the
// returned bytes.
struct TextEntry {
  quint8 language = 0;
  QByteArray value;
  QByteArray description;
};
QByteArray TextListBytes(const QByteArray& name, const QVector<TextEntry>& entries,
                         QVector<qint64>* valueAt);

// A material definition (TXMT) of the given type, its properties and the textures it names.
QByteArray MaterialBytes(const QByteArray& name, const QByteArray& description,
                         const QByteArray& materialType,
                         const QVector<QPair<QByteArray, QByteArray>>& properties,
                         const QVector<QByteArray>& textures);

// A texture (TXTR) with one embedded level of DXT5 data, the largest and only one.
// `levelDataAt` receives where the level's bytes start in the returned bytes.
QByteArray Dxt5TextureBytes(const QByteArray& name, int width, int height,
                            const QByteArray& levelData, qint64* levelDataAt);

}  // namespace velvane::templategen
