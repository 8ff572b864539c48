#pragma once

#include <QByteArray>
#include <QStringList>

namespace velvane {

// The problems that keep a template package from taking the patch, one message each
// (empty when the template is fit). The import refuses a template with any problem, so a
// damaged template never turns into a damaged poster.
QStringList CheckTemplate(const QByteArray& templateBytes);

// The problems of a texture file that keep it from being the poster's texture: it must be
// a DDS file holding a 256 x 512 DXT5 top level right after its 128-byte header.
QStringList CheckTexture(const QByteArray& textureBytes);

}  // namespace velvane
