// patcher4 as the import runs it: the real program in a temporary folder, bare file names.
#include <gtest/gtest.h>
#include <squish.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <map>
#include <ostream>

#include "PictureFiles.h"
#include "TextureFiles.h"
#include "picture/PictureInput.h"
#include "picture/PictureReader.h"

namespace velvane::test {
namespace {

struct Outcome {
  int exitCode = -1;
  QString out, err;
};

class Patcher4 : public ::testing::Test {
 protected:
  QTemporaryDir folder;

  QString Path(const QString& name) const { return folder.filePath(name); }

  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  Outcome Start(const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(PATCHER4_PATH), arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
  }
};

// How close libsquish's iterative cluster fit comes to `picture`, less a little: the bar
// for the converter, which must do at least as well. A picture read wrongly, flipped or
// with its blocks out of place falls far below it.
double ReferencePsnr(const QImage& picture, int squishFormat) {
  const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
  QByteArray blocks(squish::GetStorageRequirements(rgba.width(), rgba.height(), squishFormat),
                    '\0');
  float uniform[3] = {1, 1, 1};
  squish::CompressImage(rgba.constBits(), rgba.width(), rgba.height(), blocks.data(),
                        squishFormat | squish::kColourIterativeClusterFit, uniform);
  return Psnr(DecodeBlocks(blocks, 0, rgba.width(), rgba.height(), squishFormat), rgba) - 0.2;
}

// Each picture form is read to the exact pixels its file holds (this is where Qt's BMP
// reader needed mending), and the converted top level reads back close to them. The
// working bitmap is always named wfx1.bmp, whatever the picture really is.
class PictureForms : public Patcher4, public ::testing::WithParamInterface<PictureForm> {};

TEST_P(PictureForms, AreReadExactlyAndConvertedFaithfully) {
  const PictureForm& form = GetParam();
  Write(QStringLiteral("wfx1.bmp"), form.file);

  const picture::Picture picture = velvane::picture::LoadPicture(Path(QStringLiteral("wfx1.bmp")));
  ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
  ASSERT_EQ(picture.image.size(), form.expected.size());
  for (int y = 0; y < form.expected.height(); ++y) {
    for (int x = 0; x < form.expected.width(); ++x) {
      ASSERT_EQ(picture.image.pixel(x, y), form.expected.pixel(x, y)) << "pixel " << x << "," << y;
    }
  }
  // The window's and posterctl's size check sees the size the converter reads.
  EXPECT_EQ(MeasurePicture(Path(QStringLiteral("wfx1.bmp"))).size, form.expected.size());

  const Outcome run =
      Start({QStringLiteral("wfx1.bmp"), QStringLiteral("dxt5"), QStringLiteral("wfx1.dds")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage decoded = DecodeBlocks(Read(QStringLiteral("wfx1.dds")), 128, form.expected.width(),
                                      form.expected.height(), squish::kDxt5);
  EXPECT_GE(Psnr(decoded, form.expected), ReferencePsnr(form.expected, squish::kDxt5));
}

INSTANTIATE_TEST_SUITE_P(Converter, PictureForms, ::testing::ValuesIn(AllPictureForms()),
                         [](const auto& info) { return info.param.name.toStdString(); });

struct Layout {
  const char* name;
  int width, height;
  const char* format;  // as typed on the command line
  int squishFormat;
  const char* fourCc;
  int fileBytes, topLevelBytes, levels;
};

void PrintTo(const Layout& c, std::ostream* os) { *os << c.name; }

class TextureLayout : public Patcher4, public ::testing::WithParamInterface<Layout> {};

TEST_P(TextureLayout, HeaderLevelsAndSizeAreRight) {
  const Layout& c = GetParam();
  const QImage picture = SmoothPicture(c.width, c.height);
  Write(QStringLiteral("in.bmp"), Bmp24(picture));
  const Outcome run =
      Start({QStringLiteral("in.bmp"), QString::fromLatin1(c.format), QStringLiteral("out.dds")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QByteArray dds = Read(QStringLiteral("out.dds"));
  ASSERT_EQ(dds.size(), c.fileBytes);

  auto u32 = [&](int at) { return qFromLittleEndian<quint32>(dds.constData() + at); };
  EXPECT_EQ(dds.left(4), QByteArray("DDS "));
  EXPECT_EQ(u32(4), 124u);
  EXPECT_EQ(u32(8), 0x1u | 0x2u | 0x4u | 0x1000u | 0x20000u | 0x80000u);
  EXPECT_EQ(u32(12), static_cast<quint32>(c.height));
  EXPECT_EQ(u32(16), static_cast<quint32>(c.width));
  EXPECT_EQ(u32(20), static_cast<quint32>(c.topLevelBytes));
  EXPECT_EQ(u32(28), static_cast<quint32>(c.levels));
  EXPECT_EQ(u32(76), 32u);
  EXPECT_EQ(u32(80), 0x4u);
  EXPECT_EQ(dds.mid(84, 4), QByteArray(c.fourCc));
  EXPECT_EQ(u32(108), 0x1000u | 0x400000u | 0x8u);

  // The top level sits right after the header, as the import takes it.
  EXPECT_GE(Psnr(DecodeBlocks(dds, 128, c.width, c.height, c.squishFormat), picture),
            ReferencePsnr(picture, c.squishFormat));
}

INSTANTIATE_TEST_SUITE_P(
    Converter, TextureLayout,
    ::testing::Values(
        // The import's texture: bytes 128..131199 are the top level.
        Layout{"poster_dxt5", 256, 512, "dxt5", squish::kDxt5, "DXT5", 174928, 131072, 10},
        Layout{"poster_dxt1", 256, 512, "DXT1", squish::kDxt1, "DXT1", 87528, 65536, 10},
        Layout{"poster_dxt3", 256, 512, "Dxt3", squish::kDxt3, "DXT3", 174928, 131072, 10},
        // 10 x 7, 5 x 3, 2 x 1, 1 x 1: edge blocks count whole.
        Layout{"odd_sides", 10, 7, "dxt5", squish::kDxt5, "DXT5", 288, 96, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The smaller levels average in linear light: black and white columns make the grey
// whose light is half of white's, sRGB 188, not the 128 of averaging stored values.
TEST_F(Patcher4, SmallerLevelsAverageInLinearLight) {
  QImage stripes(8, 8, QImage::Format_RGBA8888);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  Write(QStringLiteral("in.bmp"), Bmp24(stripes));
  ASSERT_EQ(
      Start({QStringLiteral("in.bmp"), QStringLiteral("dxt5"), QStringLiteral("out.dds")}).exitCode,
      0);
  const QByteArray dds = Read(QStringLiteral("out.dds"));
  // Levels: 8 x 8 (4 blocks), 4 x 4, 2 x 2, 1 x 1, one block each.
  ASSERT_EQ(dds.size(), 128 + 16 * (4 + 1 + 1 + 1));
  int at = 128 + 4 * 16;
  for (int side : {4, 2, 1}) {
    const QImage level = DecodeBlocks(dds, at, side, side, squish::kDxt5);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        EXPECT_NEAR(qGreen(level.pixel(x, y)), 188, 3) << side << " x " << side;
        EXPECT_EQ(qAlpha(level.pixel(x, y)), 255);
      }
    at += 16;
  }
}

QByteArray WithoutTail(const QByteArray& bytes, int cut) { return bytes.left(bytes.size() - cut); }

QByteArray QtFile(const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  SmoothPicture(64, 48).save(&buffer, format);
  return bytes;
}

QByteArray FormFile(const char* name) {
  for (const PictureForm& form : AllPictureForms())
    if (form.name == QLatin1String(name)) return form.file;
  return {};
}

// The entropy-coded data cut at a third and closed with an end marker: every marker is in
// place, only the picture's data is missing.
QByteArray JpegCutThenClosed(const QByteArray& jpeg) {
  const qsizetype scan = jpeg.indexOf("\xFF\xDA");
  QByteArray cut = jpeg.left(scan + (jpeg.size() - scan) / 3);
  if (cut.endsWith('\xFF')) cut.chop(1);
  return cut + QByteArray("\xFF\xD9");
}

// The first image's LZW codes cut at a third, in sub-blocks framed as they should be,
// then the block terminator and the trailer.
QByteArray GifLzwCut(const QByteArray& gif) {
  const auto byte = [&](qsizetype at) { return static_cast<std::uint8_t>(gif[at]); };
  qsizetype at = 13 + ((byte(10) & 0x80) ? 3 * (2 << (byte(10) & 7)) : 0);
  at += 10 + ((byte(at + 9) & 0x80) ? 3 * (2 << (byte(at + 9) & 7)) : 0) + 1;
  QByteArray head = gif.left(at), data;
  while (byte(at) != 0) {
    data += gif.mid(at + 1, byte(at));
    at += 1 + byte(at);
  }
  data.truncate(data.size() / 3);
  for (qsizetype k = 0; k < data.size(); k += 255) {
    const QByteArray chunk = data.mid(k, 255);
    head.append(static_cast<char>(chunk.size())).append(chunk);
  }
  return head.append('\0').append(';');
}

// A few bytes that claim a picture of 16000 x 16000: refused before anything is decoded.
QByteArray HugeGif() {
  QByteArray gif("GIF89a");
  const auto add16 = [&](int v) {
    gif.append(static_cast<char>(v & 0xff)).append(static_cast<char>(v >> 8));
  };
  add16(16000);
  add16(16000);
  gif.append(static_cast<char>(0x80)).append('\0').append('\0');
  gif.append(QByteArray("\0\0\0\xff\xff\xff", 6));
  gif.append(',');
  add16(0);
  add16(0);
  add16(16000);
  add16(16000);
  gif.append('\0').append('\2');
  gif.append(QByteArray("\2\x4c\x01\0;", 5));
  return gif;
}

struct Damage {
  const char* name;
  QByteArray file;
};

void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedInput : public Patcher4, public ::testing::WithParamInterface<Damage> {};

// Refused with exit 3, one line saying why, and no texture: never a crash, never a
// picture with invented pixels.
TEST_P(DamagedInput, IsRefusedWithoutOutput) {
  Write(QStringLiteral("wfx1.bmp"), GetParam().file);
  const Outcome run =
      Start({QStringLiteral("wfx1.bmp"), QStringLiteral("dxt5"), QStringLiteral("wfx1.dds")});
  EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("patcher4: ")));
  EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("wfx1.dds"))));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);  // no temporary left
}

// The header chunk's checksum spoilt: libpng complains on stderr before Qt gives up.
QByteArray PngWithBadChecksum() {
  QByteArray bytes = QtFile("PNG");
  bytes[29] = static_cast<char>(bytes[29] ^ 0xff);
  return bytes;
}

QByteArray AbsurdBmp() {
  QByteArray bytes = Bmp24(SmoothPicture(4, 4));
  qToLittleEndian<qint32>(100000, bytes.data() + 18);  // width
  qToLittleEndian<qint32>(100000, bytes.data() + 22);  // height
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Converter, DamagedInput,
    ::testing::Values(Damage{"empty", QByteArray()},
                      Damage{"truncated_header", Bmp24(SmoothPicture(8, 8)).left(30)},
                      Damage{"truncated_pixels", WithoutTail(Bmp24(SmoothPicture(8, 8)), 10)},
                      Damage{"truncated_rle_stream", WithoutTail(FormFile("bmp_rle8"), 6)},
                      Damage{"truncated_palette", FormFile("bmp_8bit").left(200)},
                      Damage{"absurd_dimensions", AbsurdBmp()},
                      Damage{"text_named_bmp", QByteArray("This is not a picture.\n")},
                      Damage{"truncated_png", WithoutTail(QtFile("PNG"), 40)},
                      Damage{"png_bad_checksum", PngWithBadChecksum()},
                      Damage{"truncated_jpeg", WithoutTail(QtFile("JPEG"), 200)},
                      Damage{"truncated_gif", WithoutTail(FormFile("gif"), 40)},
                      Damage{"jpeg_cut_then_closed", JpegCutThenClosed(QtFile("JPEG"))},
                      Damage{"gif_lzw_cut_in_whole_subblocks", GifLzwCut(FormFile("gif"))},
                      Damage{"gif_claiming_16000_square", HugeGif()}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandLine {
  const char* name;
  QStringList arguments;
  int exitCode;
};

void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.name; }

class CommandLines : public Patcher4, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(CommandLines, EndWithTheirExitCodeAndNoStrayFile) {
  Write(QStringLiteral("in.bmp"), Bmp24(SmoothPicture(8, 8)));
  QDir(folder.path()).mkdir(QStringLiteral("taken.dds"));
  const Outcome run = Start(GetParam().arguments);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
  if (run.exitCode != 0) {
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
  }
  const QStringList left =
      QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, (QStringList{QStringLiteral("in.bmp"), QStringLiteral("taken.dds")}));
}

INSTANTIATE_TEST_SUITE_P(
    Converter, CommandLines,
    ::testing::Values(
        CommandLine{"help", {QStringLiteral("--help")}, 0},
        CommandLine{"version", {QStringLiteral("--version")}, 0},
        CommandLine{"no_arguments", {}, 2},
        CommandLine{"two_arguments", {QStringLiteral("in.bmp"), QStringLiteral("dxt5")}, 2},
        CommandLine{"unknown_format",
                    {QStringLiteral("in.bmp"), QStringLiteral("dxt9"), QStringLiteral("o.dds")},
                    2},
        CommandLine{"missing_input",
                    {QStringLiteral("gone.bmp"), QStringLiteral("dxt5"), QStringLiteral("o.dds")},
                    3},
        CommandLine{"input_is_a_folder",
                    {QStringLiteral("taken.dds"), QStringLiteral("dxt5"), QStringLiteral("o.dds")},
                    3},
        CommandLine{"output_folder_missing",
                    {QStringLiteral("in.bmp"), QStringLiteral("dxt5"), QStringLiteral("no/o.dds")},
                    4},
        CommandLine{"output_is_a_folder",
                    {QStringLiteral("in.bmp"), QStringLiteral("dxt5"), QStringLiteral("taken.dds")},
                    4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Patcher4, HelpAndVersionSayWhatTheyShould) {
  EXPECT_TRUE(Start({QStringLiteral("--help")})
                  .out.contains(QStringLiteral("patcher4 INPUT FORMAT OUTPUT")));
  EXPECT_TRUE(Start({QStringLiteral("--version")}).out.startsWith(QStringLiteral("patcher4 ")));
}

// A 256 x 512 GIF as encoders write it: LZW codes that grow to 12 bits and a clear code
// when the table is full. Grey levels, so the expected pixels are plain.
QByteArray PosterGif() {
  const int w = 256, h = 512;
  QByteArray gif("GIF89a");
  const auto add16 = [&](int v) {
    gif.append(static_cast<char>(v & 0xff)).append(static_cast<char>(v >> 8));
  };
  add16(w);
  add16(h);
  gif.append(static_cast<char>(0xF7)).append('\0').append('\0');
  for (int k = 0; k < 256; ++k) gif.append(QByteArray(3, static_cast<char>(k)));
  gif.append(',');
  add16(0);
  add16(0);
  add16(w);
  add16(h);
  gif.append('\0').append('\x08');
  QByteArray data;
  std::uint32_t acc = 0;
  int bits = 0, size = 9, next = 258;
  const auto put = [&](int code) {
    acc |= static_cast<std::uint32_t>(code) << bits;
    for (bits += size; bits >= 8; bits -= 8, acc >>= 8) data.append(static_cast<char>(acc & 0xff));
  };
  std::map<std::pair<int, int>, int> table;
  put(256);
  int prefix = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int index = (x / 3 + (y / 5) * 7) % 256;
      if (prefix < 0) {
        prefix = index;
        continue;
      }
      if (const auto found = table.find({prefix, index}); found != table.end()) {
        prefix = found->second;
        continue;
      }
      put(prefix);
      table[{prefix, index}] = next++;
      if (next > (1 << size) && size < 12) ++size;
      if (next == 4095) {
        put(256);
        table.clear();
        next = 258;
        size = 9;
      }
      prefix = index;
    }
  put(prefix);
  put(257);
  if (bits) data.append(static_cast<char>(acc & 0xff));
  for (qsizetype k = 0; k < data.size(); k += 255) {
    const QByteArray chunk = data.mid(k, 255);
    gif.append(static_cast<char>(chunk.size())).append(chunk);
  }
  return gif.append('\0').append(';');
}

QByteArray PosterJpeg() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  SmoothPicture(256, 512).save(&buffer, "JPEG");
  return bytes;
}

QString SavedAs(const QTemporaryDir& folder, const QByteArray& bytes) {
  const QString path = folder.filePath(QStringLiteral("picture.bmp"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

// The bitmap check reads a poster-sized picture whole, as the converter will: a whole
// one passes with its pixels, one whose data was cut inside well-formed framing does not.
TEST(BitmapCheck, PosterSizedPicturesCutShortAreNoPictures) {
  QTemporaryDir folder;
  const QString gif = SavedAs(folder, PosterGif());
  EXPECT_EQ(MeasurePicture(gif).size, QSize(256, 512));
  const picture::Picture read = picture::LoadPicture(gif);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  for (const QPoint at : {QPoint(0, 0), QPoint(100, 37), QPoint(255, 511)}) {
    const int grey = (at.x() / 3 + (at.y() / 5) * 7) % 256;
    EXPECT_EQ(read.image.pixel(at), qRgb(grey, grey, grey)) << at.x() << "," << at.y();
  }
  EXPECT_EQ(MeasurePicture(SavedAs(folder, PosterJpeg())).size, QSize(256, 512));

  EXPECT_FALSE(MeasurePicture(SavedAs(folder, GifLzwCut(PosterGif()))).size);
  EXPECT_FALSE(MeasurePicture(SavedAs(folder, JpegCutThenClosed(PosterJpeg()))).size);
}

// libjpeg reports the cut only as a warning through Qt's logging; rules that silence it (the
// player's own QT_LOGGING_RULES, or a program's) must not let the picture through.
TEST_F(Patcher4, CutJpegIsRefusedWhateverTheLoggingRules) {
  Write(QStringLiteral("wfx1.bmp"), JpegCutThenClosed(QtFile("JPEG")));
  for (const char* rules : {"qt.gui.imageio.jpeg.warning=false", "*=false"}) {
    qputenv("QT_LOGGING_RULES", rules);
    const Outcome run =
        Start({QStringLiteral("wfx1.bmp"), QStringLiteral("dxt5"), QStringLiteral("wfx1.dds")});
    qunsetenv("QT_LOGGING_RULES");
    EXPECT_EQ(run.exitCode, 3) << rules << ": " << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("wfx1.dds")))) << rules;
  }
  QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
  QTemporaryDir here;
  EXPECT_FALSE(MeasurePicture(SavedAs(here, JpegCutThenClosed(PosterJpeg()))).size);
  QLoggingCategory::setFilterRules(QString());
}

}  // namespace
}  // namespace velvane::test
