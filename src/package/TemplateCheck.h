#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "package/PackageIndex.h"
#include "package/TemplateLayout.h"

namespace velvane {

// Where one field of the patch layout lands in a template.
struct FieldPlacement {
  QString name;         // the field's name, "PriceField"
  layout::Field field;  // its bytes
  int entry = -1;       // the index entry of the resource holding it, -1 when none does
  QString landsIn;      // what it overwrites there: "OBJD + 0x64: the price (field 18)"
};

// What the checker found in a template: its resources, the place of every field of the
// layout, and the problems (empty when every field lands in the field it is meant to change).
struct TemplateReport {
  std::optional<PackageIndex> index;  // nothing when the header and index do not read
  QVector<FieldPlacement> fields;
  QStringList problems;
  // What takes the patch but will not work as a player expects: a template without a
  // model, or whose names carry no slot digits (its posters share one picture).
  QStringList warnings;
  QStringList chain;  // the steps of the object's look that resolved (ReadScenegraph)
};

// Reads the template's header and index and follows every field of the patch layout into
// the resource it lands in. A template is fit when it is long enough, its index and
// resources lie in the file without sharing bytes, and
// - the slot identity, price and ratings land on the GUID, price, fun and room rating of an
//   uncompressed object definition (OBJD), whose rating high bytes are 0;
// - the poster name is exactly the title (string 0) of an uncompressed catalogue text
//   (CTSS), ending in the NUL after it, and the author name lies inside one of its strings,
//   neither of them holding a NUL;
// - the texture area is the data of the single embedded level of a 256 x 512 DXT5 texture
//   (TXTR);
// - the object's look resolves as the game finds it (see ReadScenegraph), every scenegraph
//   resource read to its last byte.
TemplateReport DescribeTemplate(const QByteArray& templateBytes);

// The problems that keep a template package from taking the patch, one message each
// (empty when the template is fit): DescribeTemplate's problems. The import refuses a
// template with any problem, so a damaged template never turns into a damaged poster.
QStringList CheckTemplate(const QByteArray& templateBytes);

// The problems of a texture file that keep it from being the poster's texture: it must be
// a DDS file holding a 256 x 512 DXT5 top level right after its 128-byte header.
QStringList CheckTexture(const QByteArray& textureBytes);

}  // namespace velvane
