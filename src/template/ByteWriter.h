#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace velvane::templategen {

// Appends values to a byte buffer low byte first, so the output does not depend on the
// machine that builds it.
class ByteWriter {
 public:
  const QByteArray& bytes() const { return bytes_; }
  qint64 size() const { return bytes_.size(); }

  void U8(quint8 value) { bytes_.append(static_cast<char>(value)); }
  void U16(quint16 value) { Put(value); }
  void U32(quint32 value) { Put(value); }
  void F32(float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put(bits);
  }
  void Bytes(const QByteArray& data) { bytes_.append(data); }

  // `text` in a field of `size` bytes, the rest filled with NUL.
  void Fixed(const QByteArray& text, int size) {
    const QByteArray cut = text.left(size);
    bytes_.append(cut);
    bytes_.append(QByteArray(size - cut.size(), '\0'));
  }

  void CString(const QByteArray& text) {
    bytes_.append(text);
    bytes_.append('\0');
  }

  // Length as a 7-bit encoded number (low bits first, high bit set while more follow), then
  // the bytes.
  void String7(const QByteArray& text) {
    quint32 length = static_cast<quint32>(text.size());
    while (length >= 0x80) {
      U8(static_cast<quint8>(length | 0x80));
      length >>= 7;
    }
    U8(static_cast<quint8>(length));
    bytes_.append(text);
  }

 private:
  template <typename T>
  void Put(T value) {
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes_.append(raw, sizeof(T));
  }

  QByteArray bytes_;
};

}  // namespace velvane::templategen
