// Helper of the converter benchmark (not part of the build): encodes a picture with the
// comparison encoders that come as libraries, and measures any DDS file's top level.
//   bench_tool squish range|cluster|iterative INPUT OUTPUT.dds
//   bench_tool stb normal|high INPUT OUTPUT.dds
//   bench_tool psnr INPUT FILE.dds        prints the RGB PSNR of the top level
// Every file is decoded by libsquish, so all encoders are judged by one decoder.
#include <squish.h>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

namespace {

QImage Load(const char* path) {
  return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGBA8888);
}

void Put32(unsigned char* at, unsigned v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(v >> (8 * k));
}

bool WriteDds(const char* path, int w, int h, const std::vector<unsigned char>& blocks) {
  unsigned char header[128] = {};
  std::memcpy(header, "DDS ", 4);
  Put32(header + 4, 124);
  Put32(header + 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000);
  Put32(header + 12, h);
  Put32(header + 16, w);
  Put32(header + 20, static_cast<unsigned>(blocks.size()));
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

int Squish(const char* method, const QImage& img, const char* out) {
  int fit = squish::kColourIterativeClusterFit;
  if (!std::strcmp(method, "range")) fit = squish::kColourRangeFit;
  if (!std::strcmp(method, "cluster")) fit = squish::kColourClusterFit;
  float uniform[3] = {1, 1, 1};
  std::vector<unsigned char> blocks(
      squish::GetStorageRequirements(img.width(), img.height(), squish::kDxt5));
  squish::CompressImage(img.constBits(), img.width(), img.height(), blocks.data(),
                        squish::kDxt5 | fit, uniform);
  return WriteDds(out, img.width(), img.height(), blocks) ? 0 : 1;
}

int Stb(const char* mode, const QImage& img, const char* out) {
  const int w = img.width(), h = img.height();
  std::vector<unsigned char> blocks(static_cast<size_t>((w + 3) / 4) * ((h + 3) / 4) * 16);
  const int flags = !std::strcmp(mode, "high") ? STB_DXT_HIGHQUAL : STB_DXT_NORMAL;
  unsigned char* at = blocks.data();
  for (int by = 0; by < h; by += 4) {
    for (int bx = 0; bx < w; bx += 4) {
      unsigned char px[64];
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          std::memcpy(px + 16 * y + 4 * x,
                      img.constScanLine(std::min(by + y, h - 1)) + 4 * std::min(bx + x, w - 1), 4);
      stb_compress_dxt_block(at, px, 1, flags);
      at += 16;
    }
  }
  return WriteDds(out, w, h, blocks) ? 0 : 1;
}

int Psnr(const QImage& img, const char* ddsPath) {
  QFile f(QString::fromLocal8Bit(ddsPath));
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QByteArray dds = f.readAll();
  if (dds.size() < 128 || std::memcmp(dds.constData(), "DDS ", 4) != 0) return 1;
  int at = 128;
  if (std::memcmp(dds.constData() + 84, "DX10", 4) == 0) at += 20;
  const int w = img.width(), h = img.height();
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
  std::printf("%.3f\n", mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 4 && !std::strcmp(argv[1], "psnr")) return Psnr(Load(argv[2]), argv[3]);
  if (argc == 5 && !std::strcmp(argv[1], "squish")) return Squish(argv[2], Load(argv[3]), argv[4]);
  if (argc == 5 && !std::strcmp(argv[1], "stb")) return Stb(argv[2], Load(argv[3]), argv[4]);
  std::fprintf(stderr, "usage: bench_tool psnr|squish|stb ...\n");
  return 2;
}
