#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace velvane {

// Reads little-endian values from a window [begin, end) of a byte buffer. A read that would
// leave the window reads zeros and marks the reader failed, so a parser can read a whole
// structure and ask once at the end whether it was all there.
class ByteReader {
 public:
  ByteReader(const QByteArray& bytes, qint64 begin, qint64 end)
      : bytes_(bytes), pos_(begin), end_(qMin<qint64>(end, bytes.size())) {}

  bool ok() const { return ok_; }
  qint64 pos() const { return pos_; }

  quint8 U8() { return Need(1) ? static_cast<quint8>(bytes_[pos_++]) : 0; }
  quint16 U16() { return Take<quint16>(); }
  quint32 U32() { return Take<quint32>(); }
  qint32 I32() { return static_cast<qint32>(Take<quint32>()); }
  float F32() {
    const quint32 raw = U32();
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
  }

  void Skip(qint64 count) {
    if (count < 0) ok_ = false;
    if (!Need(count)) return;
    pos_ += count;
  }

  // A string with its length in front as a 7-bit encoded number (low bits first, the high
  // bit of each byte saying another follows). `textAt` receives where its text begins.
  QByteArray String7(qint64* textAt = nullptr) {
    qint64 length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const quint8 b = U8();
      length |= static_cast<qint64>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (!Need(length)) return {};
    if (textAt != nullptr) *textAt = pos_;
    const QByteArray text = bytes_.mid(pos_, length);
    pos_ += length;
    return text;
  }

  // Skips a NUL-terminated string and gives the position of its NUL (-1 when it has none).
  qint64 CString() {
    for (qint64 p = pos_; p < end_; ++p) {
      if (bytes_[p] == '\0') {
        pos_ = p + 1;
        return p;
      }
    }
    ok_ = false;
    pos_ = end_;
    return -1;
  }

 private:
  bool Need(qint64 count) {
    if (ok_ && pos_ >= 0 && count <= end_ - pos_) return true;
    ok_ = false;
    return false;
  }

  template <typename T>
  T Take() {
    if (!Need(sizeof(T))) return 0;
    const T value = qFromLittleEndian<T>(bytes_.constData() + pos_);
    pos_ += sizeof(T);
    return value;
  }

  const QByteArray& bytes_;
  qint64 pos_;
  qint64 end_;
  bool ok_ = true;
};

}  // namespace velvane
