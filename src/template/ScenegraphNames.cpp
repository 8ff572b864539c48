/*
 * Hashes scenegraph names into package keys. Both hashes first trim whitespace, drop a leading
 * "#...!" group prefix and lower-case the name, so a prefixed reference and the bare name give the
 * same key.
 */
#include "template/ScenegraphNames.h"

namespace velvane::templategen {
namespace {

// Most significant bit first, no reflection, no final XOR.
quint32 Crc(const QByteArray& data, int width, quint32 polynomial, quint32 start) {
  const quint32 top = 1u << (width - 1);
  const quint32 mask = width == 32 ? 0xFFFFFFFFu : (1u << width) - 1;
  quint32 crc = start;
  for (const char c : data) {
    crc ^= static_cast<quint32>(static_cast<quint8>(c)) << (width - 8);
    // Each byte enters at the top of the register, most significant bit first, and the mask drops
    // the bits above the 24-bit width.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & top) ? (crc << 1) ^ polynomial : crc << 1;
    crc &= mask;
  }
  return crc;
}

QByteArray HashedName(const QByteArray& name) {
  QByteArray bare = name.trimmed();
  if (bare.startsWith('#')) {
    const int bang = bare.indexOf('!');
    if (bang >= 1) bare = bare.mid(bang + 1);
  }
  return bare.toLower();
}

}  // namespace

quint32 Crc24(const QByteArray& data) { return Crc(data, 24, 0x864CFB, 0xB704CE); }
quint32 Crc32(const QByteArray& data) { return Crc(data, 32, 0x04C11DB7, 0xFFFFFFFF); }

// The instance's top byte is always set, above the 24-bit hash.
quint32 ScenegraphInstance(const QByteArray& name) { return Crc24(HashedName(name)) | 0xFF000000u; }

quint32 ScenegraphResourceId(const QByteArray& name) { return Crc32(HashedName(name)); }

}  // namespace velvane::templategen
