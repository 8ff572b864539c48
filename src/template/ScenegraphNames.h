#pragma once

#include <QByteArray>

namespace velvane::templategen {

// A scenegraph resource (texture, material, mesh) is found by its name, not by a number: the
// index keys it under numbers hashed from the name, lowercased and without any
// "##0x1c050000!" group prefix. The instance is CRC-24 of the name with the top byte set to
// 0xFF, the resource id CRC-32 of it.
quint32 ScenegraphInstance(const QByteArray& name);
quint32 ScenegraphResourceId(const QByteArray& name);

// The hashes themselves: CRC-24 as in OpenPGP (polynomial 0x864CFB, start 0xB704CE) and a
// CRC-32 with polynomial 0x04C11DB7, start 0xFFFFFFFF, no reflection and no final inversion.
quint32 Crc24(const QByteArray& data);
quint32 Crc32(const QByteArray& data);

}  // namespace velvane::templategen
