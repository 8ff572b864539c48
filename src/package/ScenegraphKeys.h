#pragma once

#include <QByteArray>

namespace velvane {

// A scenegraph resource (resource node, shape, mesh, material, texture) is found by its
// name, not by a number: the index keys it under numbers hashed from the name, lowercased
// and without a leading "##0x1c050000!" group prefix. The instance is CRC-24 of the name
// with the top byte set to 0xFF, the resource id CRC-32 of it.
quint32 ScenegraphInstance(const QByteArray& name);
quint32 ScenegraphResourceId(const QByteArray& name);

// The hashes themselves: CRC-24 as in OpenPGP (polynomial 0x864CFB, start 0xB704CE) and
// CRC-32/MPEG-2 (polynomial 0x04C11DB7, start 0xFFFFFFFF, no reflection, no final
// inversion; not the zip CRC).
quint32 Crc24(const QByteArray& data);
quint32 Crc32(const QByteArray& data);

// The group a name asks for with its "##0xGGGGGGGG!" prefix, or `otherwise` when it has none.
quint32 ScenegraphGroup(const QByteArray& name, quint32 otherwise);

// The name without its group prefix, as it is hashed (but in its own letter case).
QByteArray WithoutGroupPrefix(const QByteArray& name);

}  // namespace velvane
