#include "template/Dxt5.h"

#include "template/ByteWriter.h"

namespace velvane::templategen {
namespace {

int Channel(quint32 argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

quint16 To565(quint32 argb) {
  return static_cast<quint16>(((Channel(argb, 16) >> 3) << 11) | ((Channel(argb, 8) >> 2) << 5) |
                              (Channel(argb, 0) >> 3));
}

// A 5:6:5 colour widened again the way decoders do it: the top bits repeated below.
quint32 From565(quint16 c) {
  const int r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
  return static_cast<quint32>(((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 |
                              ((b << 3) | (b >> 2)));
}

int Distance(quint32 a, quint32 b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = Channel(a, shift) - Channel(b, shift);
    sum += d * d;
  }
  return sum;
}

quint32 Mix(quint32 a, quint32 b, int wa, int wb) {
  quint32 out = 0;
  for (int shift : {16, 8, 0}) {
    out |= static_cast<quint32>((wa * Channel(a, shift) + wb * Channel(b, shift)) / (wa + wb))
           << shift;
  }
  return out;
}

void EncodeAlpha(const quint32 (&block)[16], ByteWriter& w) {
  int high = 0, low = 255;
  for (quint32 p : block) {
    high = qMax(high, Channel(p, 24));
    low = qMin(low, Channel(p, 24));
  }
  // With the first end point above the second, the block has eight alpha steps.
  int palette[8] = {high, low};
  for (int i = 2; i < 8; ++i) palette[i] = ((8 - i) * high + (i - 1) * low) / 7;
  quint64 indices = 0;
  if (high != low) {
    for (int i = 0; i < 16; ++i) {
      int best = 0;
      for (int k = 1; k < 8; ++k) {
        if (qAbs(palette[k] - Channel(block[i], 24)) < qAbs(palette[best] - Channel(block[i], 24)))
          best = k;
      }
      indices |= static_cast<quint64>(best) << (3 * i);
    }
  }
  w.U8(static_cast<quint8>(high));
  w.U8(static_cast<quint8>(low));
  for (int i = 0; i < 6; ++i) w.U8(static_cast<quint8>(indices >> (8 * i)));
}

void EncodeColour(const quint32 (&block)[16], ByteWriter& w) {
  quint32 a = block[0], b = block[0];
  int widest = -1;
  for (int i = 0; i < 16; ++i) {
    for (int j = i; j < 16; ++j) {
      const int d = Distance(block[i], block[j]);
      if (d > widest) {
        widest = d;
        a = block[i];
        b = block[j];
      }
    }
  }
  quint16 c0 = To565(a), c1 = To565(b);
  // DXT5 blocks always have four colours, but in DXT1 the larger first end point is what
  // chooses four colours over three and transparent black; keeping that order makes the block
  // read the same by a decoder that does not tell the two apart.
  if (c0 < c1) qSwap(c0, c1);
  quint32 indices = 0;
  if (c0 != c1) {
    const quint32 e0 = From565(c0), e1 = From565(c1);
    const quint32 palette[4] = {e0, e1, Mix(e0, e1, 2, 1), Mix(e0, e1, 1, 2)};
    for (int i = 0; i < 16; ++i) {
      int best = 0;
      for (int k = 1; k < 4; ++k) {
        if (Distance(palette[k], block[i]) < Distance(palette[best], block[i])) best = k;
      }
      indices |= static_cast<quint32>(best) << (2 * i);
    }
  }
  w.U16(c0);
  w.U16(c1);
  w.U32(indices);
}

// An RGB colour that 5:6:5 holds exactly, from its 5-, 6- and 5-bit parts.
constexpr quint32 Exact(int r5, int g6, int b5) {
  return 0xFF000000u | static_cast<quint32>(((r5 << 3) | (r5 >> 2)) << 16) |
         static_cast<quint32>(((g6 << 2) | (g6 >> 4)) << 8) |
         static_cast<quint32>((b5 << 3) | (b5 >> 2));
}

}  // namespace

QByteArray EncodeDxt5(const QVector<quint32>& argb, int width, int height) {
  ByteWriter w;
  for (int by = 0; by < height; by += 4) {
    for (int bx = 0; bx < width; bx += 4) {
      quint32 block[16];
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) block[4 * y + x] = argb[(by + y) * width + bx + x];
      }
      EncodeAlpha(block, w);
      EncodeColour(block, w);
    }
  }
  return w.bytes();
}

QVector<quint32> PlaceholderPicture() {
  constexpr int kWidth = 256, kHeight = 512;
  constexpr int kFrame = 8;  // multiples of 4 keep every block within one region
  constexpr int kBandEnd = 40;
  constexpr int kStripe = 16;  // wider than a block's diagonal, so at most one edge per block
  constexpr quint32 kFrameColour = Exact(4, 10, 12);
  constexpr quint32 kBandColour = Exact(30, 58, 24);
  constexpr quint32 kStripeColours[2] = {Exact(24, 40, 20), Exact(12, 30, 22)};

  QVector<quint32> picture(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      quint32 colour;
      if (x < kFrame || y < kFrame || x >= kWidth - kFrame || y >= kHeight - kFrame) {
        colour = kFrameColour;
      } else if (y < kBandEnd) {
        colour = kBandColour;
      } else {
        colour = kStripeColours[((x + y) / kStripe) % 2];
      }
      picture[y * kWidth + x] = colour;
    }
  }
  return picture;
}

}  // namespace velvane::templategen
