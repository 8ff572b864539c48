// Helper of the converter benchmark (not part of the build): encodes a picture with the
// comparison encoders that come as libraries, and measures any DDS file's top level.
//   bench_tool squish range|cluster|iterative INPUT OUTPUT.dds
//   bench_tool stb normal|high INPUT OUTPUT.dds
//   bench_tool psnr INPUT FILE.dds        prints the RGB PSNR of the top level
//   bench_tool limit DIR NAME...          how far the encoders' blocks are from the best
//                                         endpoints (reads DIR/photos/NAME.png and
//                                         DIR/out/NAME.ENCODER.dds, see Limit below)
// Every file is decoded by libsquish, so all encoders are judged by one decoder.
#include <squish.h>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

namespace {

// Converts every picture to RGBA8888 so that all readers below can take four bytes per pixel in R,
// G, B, A order. A path that does not load gives a null image.
QImage Load(const char* path) {
  return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGBA8888);
}

// Stores v least significant byte first, as DDS fields are laid out. For example, 124 becomes 7C
// 00 00 00.
void Put32(unsigned char* at, unsigned v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(v >> (8 * k));
}

// Writes the four-byte magic and the 124-byte DDS header, then the blocks as a single DXT5 level
// with no mipmap count. The flags are caps, height, width, pixel format and linear size; the
// linear size is the byte count of the blocks. The function returns false only when the file
// cannot be opened.
bool WriteDds(const char* path, int w, int h, const std::vector<unsigned char>& blocks) {
  unsigned char header[128] = {};
  std::memcpy(header, "DDS ", 4);
  Put32(header + 4, 124);
  Put32(header + 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000);
  Put32(header + 12, h);
  Put32(header + 16, w);
  Put32(header + 20, static_cast<unsigned>(blocks.size()));
  // Sets the pixel format's size to 32 and its flags to 0x4, which marks a FourCC format. The
  // FourCC itself goes at offset 84.
  Put32(header + 76, 32);
  Put32(header + 80, 0x4);
  std::memcpy(header + 84, "DXT5", 4);
  Put32(header + 108, 0x1000);
  QFile f(QString::fromLocal8Bit(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(reinterpret_cast<const char*>(header), 128);
  f.write(reinterpret_cast<const char*>(blocks.data()), static_cast<qint64>(blocks.size()));
  return true;
}

// Only an exact "range" or "cluster" picks those fits. Any other method name keeps the iterative
// cluster fit.
int Squish(const char* method, const QImage& img, const char* out) {
  int fit = squish::kColourIterativeClusterFit;
  if (!std::strcmp(method, "range")) fit = squish::kColourRangeFit;
  if (!std::strcmp(method, "cluster")) fit = squish::kColourClusterFit;
  // Equal channel weights make libsquish minimise plain RGB error, which matches the measure Psnr
  // and Limit apply.
  float uniform[3] = {1, 1, 1};
  std::vector<unsigned char> blocks(
      squish::GetStorageRequirements(img.width(), img.height(), squish::kDxt5));
  squish::CompressImage(img.constBits(), img.width(), img.height(), blocks.data(),
                        squish::kDxt5 | fit, uniform);
  return WriteDds(out, img.width(), img.height(), blocks) ? 0 : 1;
}

int Stb(const char* mode, const QImage& img, const char* out) {
  const int w = img.width(), h = img.height();
  // Rounds each side up to whole 4×4 blocks, at 16 bytes per DXT5 block. For example, a width of
  // 10 gives 3 blocks across.
  std::vector<unsigned char> blocks(static_cast<size_t>((w + 3) / 4) * ((h + 3) / 4) * 16);
  const int flags = !std::strcmp(mode, "high") ? STB_DXT_HIGHQUAL : STB_DXT_NORMAL;
  unsigned char* at = blocks.data();
  // Blocks that run past the right or bottom edge repeat the last column or row. For example, with
  // w = 10, bx = 8 and x = 3, column min(11, 9) = 9 is read.
  for (int by = 0; by < h; by += 4) {
    for (int bx = 0; bx < w; bx += 4) {
      unsigned char px[64];
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          std::memcpy(px + 16 * y + 4 * x,
                      img.constScanLine(std::min(by + y, h - 1)) + 4 * std::min(bx + x, w - 1), 4);
      // The third argument asks stb to encode alpha as well, which gives a DXT5 block that matches
      // the DXT5 header.
      stb_compress_dxt_block(at, px, 1, flags);
      at += 16;
    }
  }
  return WriteDds(out, w, h, blocks) ? 0 : 1;
}

// Returns 1 if the file cannot be opened, is shorter than a header, lacks the "DDS " magic or is
// too short. In those cases nothing is printed.
int Psnr(const QImage& img, const char* ddsPath) {
  QFile f(QString::fromLocal8Bit(ddsPath));
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QByteArray dds = f.readAll();
  if (dds.size() < 128 || std::memcmp(dds.constData(), "DDS ", 4) != 0) return 1;
  int at = 128;
  // A DX10 extended header adds 20 bytes before the data.
  if (std::memcmp(dds.constData() + 84, "DX10", 4) == 0) at += 20;
  const int w = img.width(), h = img.height();
  // The needed size comes from the input picture's dimensions, not from the DDS header. The file
  // must therefore describe a top level of the same size.
  if (dds.size() < at + static_cast<int>(squish::GetStorageRequirements(w, h, squish::kDxt5)))
    return 1;
  std::vector<unsigned char> out(static_cast<size_t>(w) * h * 4);
  squish::DecompressImage(out.data(), w, h, dds.constData() + at, squish::kDxt5);
  double se = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const double d =
            out[(static_cast<size_t>(y) * w + x) * 4 + c] - img.constScanLine(y)[4 * x + c];
        se += d * d;
      }
  const double mse = se / (3.0 * w * h);
  // Identical pictures would give an infinite PSNR, so 99 is printed instead. For example, an MSE
  // of 1 gives 10·log10(65025) ≈ 48.131.
  std::printf("%.3f\n", mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse));
  return 0;
}

// ---- The limit: the best endpoints a block can have, by search -------------------------
//
// A sample of blocks (fixed seed) from every picture, in three kinds by the widest range
// of a colour channel in the block: flat (up to 12), noisy (13 to 64) and edged (over 64).
// For each block the colour endpoints of patcher4, rgbcx and libsquish's iterative cluster
// fit are read from their files and scored on the decoder's palette; then every pair of
// 5:6:5 endpoints within kRadius steps per channel of the best of them, and of the two
// ends of the block's principal axis, is tried, re-centred on any better pair until none
// is found. Errors are those of the libsquish decoder (inner colours rounded down).
// Alpha: on blocks whose alpha varies, all 65,536 endpoint pairs are tried.

constexpr int kRadius = 3;

// Holds the 16 pixels in row order, with each channel from 0 to 255.
struct Block {
  int rgb[16][3];
  int alpha[16];
};

// Widens a 5-bit value, or a 6-bit value for green (channel 1), to 8 bits by repeating its top
// bits. For example, 31 gives 248|7 = 255, and 16 gives 128|4 = 132.
int WidenQ(int q, int ch) { return ch == 1 ? (q << 2) | (q >> 4) : (q << 3) | (q >> 2); }

// Builds the four-colour palette and sums, over the 16 pixels, the squared RGB distance to the
// nearest entry. The integer division rounds the inner colours down. For example, ends of 0 and
// 255 give 170 and 85.
long ColourError(const Block& b, const int qa[3], const int qb[3]) {
  int pal[4][3];
  for (int ch = 0; ch < 3; ++ch) {
    const int x = WidenQ(qa[ch], ch), y = WidenQ(qb[ch], ch);
    pal[0][ch] = x;
    pal[1][ch] = y;
    pal[2][ch] = (2 * x + y) / 3;
    pal[3][ch] = (x + 2 * y) / 3;
  }
  long total = 0;
  for (int i = 0; i < 16; ++i) {
    int best = 1 << 30;
    for (int k = 0; k < 4; ++k) {
      const int dr = pal[k][0] - b.rgb[i][0], dg = pal[k][1] - b.rgb[i][1],
                dbl = pal[k][2] - b.rgb[i][2];
      best = std::min(best, dr * dr + dg * dg + dbl * dbl);
    }
    total += best;
  }
  return total;
}

// Follows the DXT5 alpha rule. With a0 > a1 there are six interpolated values; otherwise there are
// four, plus fixed 0 and 255. For example, a0 = 255 and a1 = 0 give pal[2] = 1530/7 = 218.
long AlphaError(const Block& b, int a0, int a1) {
  int pal[8];
  pal[0] = a0;
  pal[1] = a1;
  if (a0 > a1) {
    for (int i = 1; i < 7; ++i) pal[i + 1] = ((7 - i) * a0 + i * a1) / 7;
  } else {
    for (int i = 1; i < 5; ++i) pal[i + 1] = ((5 - i) * a0 + i * a1) / 5;
    pal[6] = 0;
    pal[7] = 255;
  }
  long total = 0;
  for (int i = 0; i < 16; ++i) {
    int best = 1 << 30;
    for (int k = 0; k < 8; ++k)
      best = std::min(best, (pal[k] - b.alpha[i]) * (pal[k] - b.alpha[i]));
    total += best;
  }
  return total;
}

// Reads red from bits 15–11, green from bits 10–5 and blue from bits 4–0. For example, 0xFFFF
// gives 31, 63, 31.
void Unpack565(int packed, int q[3]) {
  q[0] = (packed >> 11) & 31;
  q[1] = (packed >> 5) & 63;
  q[2] = packed & 31;
}

// Holds two quantised 5:6:5 endpoints and their ColourError.
struct Pair {
  int a[3], b[3];
  long error;
};

// Every pair within kRadius of `centre`, re-centred until it stops improving.
Pair SearchAround(const Block& blk, Pair centre) {
  static const int kMax[3] = {31, 63, 31};
  // Each pass scans a fixed window of up to 7^6 = 117,649 pairs. The loop ends after a pass with
  // no improvement. Because the error only strictly falls and cannot go below zero, the search
  // always ends.
  for (bool moved = true; moved;) {
    moved = false;
    // Copies the centre so the window stays fixed for the whole pass while centre follows the best
    // pair found so far.
    const Pair c = centre;
    int lo[6], hi[6];
    for (int ch = 0; ch < 3; ++ch) {
      // Clips the window to each channel's range. For example, a red value of 1 gives 0 to 4.
      lo[ch] = std::max(0, c.a[ch] - kRadius), hi[ch] = std::min(kMax[ch], c.a[ch] + kRadius);
      lo[ch + 3] = std::max(0, c.b[ch] - kRadius);
      hi[ch + 3] = std::min(kMax[ch], c.b[ch] + kRadius);
    }
    Pair t = c;
    for (t.a[0] = lo[0]; t.a[0] <= hi[0]; ++t.a[0])
      for (t.a[1] = lo[1]; t.a[1] <= hi[1]; ++t.a[1])
        for (t.a[2] = lo[2]; t.a[2] <= hi[2]; ++t.a[2])
          for (t.b[0] = lo[3]; t.b[0] <= hi[3]; ++t.b[0])
            for (t.b[1] = lo[4]; t.b[1] <= hi[4]; ++t.b[1])
              for (t.b[2] = lo[5]; t.b[2] <= hi[5]; ++t.b[2]) {
                const long e = ColourError(blk, t.a, t.b);
                if (e < centre.error) {
                  centre = t;
                  centre.error = e;
                  moved = true;
                }
              }
  }
  return centre;
}

// The ends of the block's principal axis, quantised to 5:6:5.
Pair AxisEnds(const Block& blk) {
  // The principal axis comes from the covariance of the 16 colours. Sixteen steps of power
  // iteration start from (1,1,1) and rescale by the largest component.
  double mean[3] = {0, 0, 0};
  for (auto& p : blk.rgb)
    for (int ch = 0; ch < 3; ++ch) mean[ch] += p[ch] / 16.0;
  double cov[3][3] = {};
  for (auto& p : blk.rgb)
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) cov[x][y] += (p[x] - mean[x]) * (p[y] - mean[y]);
  double v[3] = {1, 1, 1};
  for (int it = 0; it < 16; ++it) {
    double w[3] = {0, 0, 0};
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) w[x] += cov[x][y] * v[y];
    // The 1e-9 floor avoids division by zero when all colours are equal. The covariance is then
    // zero and v becomes zero.
    const double m = std::max({std::fabs(w[0]), std::fabs(w[1]), std::fabs(w[2]), 1e-9});
    for (int x = 0; x < 3; ++x) v[x] = w[x] / m;
  }
  double lo = 1e9, hi = -1e9;
  for (auto& p : blk.rgb) {
    const double t = (p[0] - mean[0]) * v[0] + (p[1] - mean[1]) * v[1] + (p[2] - mean[2]) * v[2];
    lo = std::min(lo, t), hi = std::max(hi, t);
  }
  // Because v is not unit length, each end is mean + t·v/|v|². On a flat block v is zero, and both
  // ends fall on the mean.
  const double norm = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  static const int kMax[3] = {31, 63, 31};
  Pair p{};
  for (int ch = 0; ch < 3; ++ch) {
    const double ea = mean[ch] + hi * v[ch] / std::max(norm, 1e-9);
    const double eb = mean[ch] + lo * v[ch] / std::max(norm, 1e-9);
    // Scales to 5 or 6 bits and rounds. For example, red 128 gives 128·31/255 ≈ 15.56, which
    // becomes 16.
    p.a[ch] = std::clamp(static_cast<int>(std::lround(ea * kMax[ch] / 255.0)), 0, kMax[ch]);
    p.b[ch] = std::clamp(static_cast<int>(std::lround(eb * kMax[ch] / 255.0)), 0, kMax[ch]);
  }
  p.error = ColourError(blk, p.a, p.b);
  return p;
}

// Gives an empty array when the file cannot be opened, which then fails the size checks in Limit.
QByteArray ReadAll(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Limit(int argc, char** argv) {
  const std::string dir = argv[2];
  const char* encoders[] = {"patcher4", "rgbcx-L18", "squish-iterative"};
  constexpr int kEncoders = 3;
  const char* kinds[] = {"flat", "noisy", "edged"};
  // The fixed seed draws the same blocks each run, provided the same names are given in the same
  // order.
  std::mt19937 random(13);
  // Per kind: blocks, summed error of each encoder and of the optimum, blocks at optimum.
  double sum[3][kEncoders + 1] = {}, atBest[3][kEncoders] = {};
  int blocks[3] = {};
  double alphaSum[2] = {}, alphaSeconds = 0;
  int alphaBlocks = 0, alphaAtBest = 0;
  const int perKind = 4;  // per picture and kind
  for (int n = 3; n < argc; ++n) {
    const std::string name = argv[n];
    const QImage img = Load((dir + "/photos/" + name + ".png").c_str());
    QByteArray dds[kEncoders];
    int start[kEncoders];
    bool ok = !img.isNull();
    for (int e = 0; e < kEncoders; ++e) {
      dds[e] = ReadAll(dir + "/out/" + name + "." + encoders[e] + ".dds");
      // The test against offset 84 is done only after the size check, and a DX10 header moves the
      // data to byte 148.
      start[e] =
          dds[e].size() >= 128 && std::memcmp(dds[e].constData() + 84, "DX10", 4) == 0 ? 148 : 128;
      // Each file must hold at least 128×64 blocks past its header. Otherwise the picture is
      // skipped.
      ok = ok && dds[e].size() >= start[e] + 128 * 64 * 16;
    }
    if (!ok) {
      std::fprintf(stderr, "skipped %s\n", name.c_str());
      continue;
    }
    // Only whole blocks are drawn, so partial edge blocks are never sampled.
    const int across = img.width() / 4, down = img.height() / 4;
    int taken[3] = {0, 0, 0};
    int alphaTaken = 0;
    // Makes at most 4000 draws per picture and stops early once every quota is filled.
    for (int attempt = 0; attempt < 4000; ++attempt) {
      const int bx = static_cast<int>(random() % across), by = static_cast<int>(random() % down);
      Block blk;
      int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
      for (int i = 0; i < 16; ++i) {
        const uchar* p = img.constScanLine(by * 4 + i / 4) + 4 * (bx * 4 + i % 4);
        for (int ch = 0; ch < 4; ++ch) {
          lo[ch] = std::min<int>(lo[ch], p[ch]), hi[ch] = std::max<int>(hi[ch], p[ch]);
          if (ch < 3) blk.rgb[i][ch] = p[ch];
        }
        blk.alpha[i] = p[3];
      }
      const int range = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
      // Blocks with a range of 0 are left out of the colour comparison. For example, 12 counts as
      // flat, 13 as noisy and 65 as edged.
      const int kind = range == 0 ? -1 : range <= 12 ? 0 : range <= 64 ? 1 : 2;
      // Assumes blocks are stored row by row at 16 bytes each, with `across` blocks per row.
      const int offset = (by * across + bx) * 16;
      if (kind >= 0 && taken[kind] < perKind) {
        ++taken[kind];
        ++blocks[kind];
        Pair best{};
        best.error = -1;
        long errors[kEncoders];
        for (int e = 0; e < kEncoders; ++e) {
          // Skips the block's 8-byte alpha half; the two 16-bit colour endpoints follow as
          // little-endian values.
          const auto* c =
              reinterpret_cast<const unsigned char*>(dds[e].constData()) + start[e] + offset + 8;
          Pair p;
          Unpack565(c[0] | (c[1] << 8), p.a);
          Unpack565(c[2] | (c[3] << 8), p.b);
          p.error = ColourError(blk, p.a, p.b);
          errors[e] = p.error;
          // The −1 start makes the first encoder the initial best.
          if (best.error < 0 || p.error < best.error) best = p;
        }
        // Searches around both the best encoder's pair and the axis ends, and keeps whichever
        // comes out lower.
        Pair optimum = SearchAround(blk, best);
        const Pair axis = SearchAround(blk, AxisEnds(blk));
        if (axis.error < optimum.error) optimum = axis;
        for (int e = 0; e < kEncoders; ++e) {
          sum[kind][e] += errors[e];
          // An encoder counts as at the optimum only when its error equals the optimum exactly.
          atBest[kind][e] += errors[e] == optimum.error;
        }
        sum[kind][kEncoders] += optimum.error;
      }
      // Alpha blocks are sampled apart from the colour kinds, up to 12 per picture. They are read
      // only from the first encoder's file, whose bytes 0 and 1 are the alpha endpoints.
      if (hi[3] != lo[3] && alphaTaken < 3 * perKind) {
        ++alphaTaken;
        ++alphaBlocks;
        const auto* a =
            reinterpret_cast<const unsigned char*>(dds[0].constData()) + start[0] + offset;
        const long mine = AlphaError(blk, a[0], a[1]);
        const auto t0 = std::chrono::steady_clock::now();
        // Starting from the file's own error means the result is never worse than it.
        long best = mine;
        for (int a0 = 0; a0 < 256; ++a0)
          for (int a1 = 0; a1 < 256; ++a1) best = std::min(best, AlphaError(blk, a0, a1));
        alphaSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        alphaSum[0] += mine;
        alphaSum[1] += best;
        alphaAtBest += mine == best;
      }
      if (taken[0] == perKind && taken[1] == perKind && taken[2] == perKind &&
          alphaTaken == 3 * perKind)
        break;
    }
  }
  // Mean squared error per pixel and channel, as PSNR takes it.
  std::printf("colour, MSE per pixel and channel above the best pair found (radius %d):\n",
              kRadius);
  std::printf("%-7s %6s %12s", "kind", "blocks", "optimum MSE");
  for (int e = 0; e < kEncoders; ++e) std::printf(" %20s", encoders[e]);
  std::printf("\n");
  double all[kEncoders + 1] = {}, allAt[kEncoders] = {};
  int allBlocks = 0;
  // Passes 0 to 2 print the kinds and add them to the totals, so row 3 ("all") must come last.
  for (int k = 0; k < 4; ++k) {
    const bool total = k == 3;
    const int count = total ? allBlocks : blocks[k];
    if (!total) {
      allBlocks += blocks[k];
      for (int e = 0; e <= kEncoders; ++e) all[e] += sum[k][e];
      for (int e = 0; e < kEncoders; ++e) allAt[e] += atBest[k][e];
    }
    const double* s = total ? all : sum[k];
    const double* at = total ? allAt : atBest[k];
    // Kinds with no blocks are skipped, which also avoids dividing by zero.
    if (count == 0) continue;
    // 48 is 16 pixels × 3 channels, which gives the MSE per pixel and channel.
    std::printf("%-7s %6d %12.4f", total ? "all" : kinds[k], count, s[kEncoders] / (48.0 * count));
    for (int e = 0; e < kEncoders; ++e)
      std::printf("   +%9.4f (%3.0f%% at)", (s[e] - s[kEncoders]) / (48.0 * count),
                  100.0 * at[e] / count);
    std::printf("\n");
  }
  if (alphaBlocks > 0) {
    // Alpha is a single channel, so its errors are divided by 16 per block. The poster figure
    // scales the mean time per block by 8192.
    std::printf(
        "alpha, %d blocks whose alpha varies: optimum MSE %.4f, patcher4 +%.4f above it "
        "(%.0f%% at the optimum); the full search takes %.2f ms a block, %.1f s for the "
        "8192 blocks of a poster's top level on one core\n",
        alphaBlocks, alphaSum[1] / (16.0 * alphaBlocks),
        (alphaSum[0] - alphaSum[1]) / (16.0 * alphaBlocks), 100.0 * alphaAtBest / alphaBlocks,
        1000 * alphaSeconds / alphaBlocks, 8192 * alphaSeconds / alphaBlocks);
  }
  return 0;
}

}  // namespace

// Dispatches on the first argument and the exact argument count. Anything else prints the usage
// and returns 2. The application object exists before any picture is loaded.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 4 && !std::strcmp(argv[1], "psnr")) return Psnr(Load(argv[2]), argv[3]);
  if (argc >= 4 && !std::strcmp(argv[1], "limit")) return Limit(argc, argv);
  if (argc == 5 && !std::strcmp(argv[1], "squish")) return Squish(argv[2], Load(argv[3]), argv[4]);
  if (argc == 5 && !std::strcmp(argv[1], "stb")) return Stb(argv[2], Load(argv[3]), argv[4]);
  std::fprintf(stderr, "usage: bench_tool psnr|squish|stb ...\n");
  return 2;
}
