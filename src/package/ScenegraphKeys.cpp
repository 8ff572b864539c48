#include "package/ScenegraphKeys.h"

namespace velvane {
namespace {

// Most significant bit first, no reflection, no final XOR.
quint32 Crc(const QByteArray& data, int width, quint32 polynomial, quint32 start) {
  const quint32 top = 1u << (width - 1);
  const quint32 mask = width == 32 ? 0xFFFFFFFFu : (1u << width) - 1;
  quint32 crc = start;
  for (const char c : data) {
    crc ^= static_cast<quint32>(static_cast<quint8>(c)) << (width - 8);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & top) ? (crc << 1) ^ polynomial : crc << 1;
    crc &= mask;
  }
  return crc;
}

// The prefix is stripped only when the name starts with '#' and a '!' follows it; a name
// with a single prefix reads the same whichever of the readers' rules is used.
int PrefixEnd(const QByteArray& name) {
  if (!name.startsWith('#')) return 0;
  const int bang = name.indexOf('!');
  return bang >= 1 ? bang + 1 : 0;
}

}  // namespace

quint32 Crc24(const QByteArray& data) { return Crc(data, 24, 0x864CFB, 0xB704CE); }
quint32 Crc32(const QByteArray& data) { return Crc(data, 32, 0x04C11DB7, 0xFFFFFFFF); }

QByteArray WithoutGroupPrefix(const QByteArray& name) {
  const QByteArray bare = name.trimmed();
  return bare.mid(PrefixEnd(bare));
}

quint32 ScenegraphGroup(const QByteArray& name, quint32 otherwise) {
  const QByteArray bare = name.trimmed();
  const int end = PrefixEnd(bare);
  if (end == 0 || !bare.startsWith("##0x")) return otherwise;
  bool ok = false;
  const quint32 group = bare.mid(4, end - 5).toUInt(&ok, 16);
  return ok ? group : otherwise;
}

quint32 ScenegraphInstance(const QByteArray& name) {
  return Crc24(WithoutGroupPrefix(name).toLower()) | 0xFF000000u;
}

quint32 ScenegraphResourceId(const QByteArray& name) {
  return Crc32(WithoutGroupPrefix(name).toLower());
}

}  // namespace velvane
