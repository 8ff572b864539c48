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

// The object's function table (OBJf): per entry point (0 = init, 1 = main, ...) the guard
// and action behaviour ids, 0 for none. An empty list gives the object no behaviour at all.
struct FunctionEntry {
  quint16 guard = 0;
  quint16 action = 0;
};
QByteArray ObjfBytes(const QByteArray& name, const QVector<FunctionEntry>& entries = {});

// A behaviour tree (BHAV) of Expression nodes, each setting one item of the object's own
// data to a number; run in order, the last returns true.
struct DataAssignment {
  quint16 item = 0;  // a behaviour::kData constant
  quint16 value = 0;
};
QByteArray AssignmentBehaviourBytes(const QByteArray& name,
                                    const QVector<DataAssignment>& assignments);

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
