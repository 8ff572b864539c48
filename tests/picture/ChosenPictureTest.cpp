// Reading the player's own pictures: photos as phones and cameras store them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"
#include "picture/PictureReader.h"

namespace velvane::picture {
namespace {

QByteArray BigEndian16(int value) {
  QByteArray bytes(2, '\0');
  qToBigEndian<quint16>(static_cast<quint16>(value), bytes.data());
  return bytes;
}

QByteArray BigEndian32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToBigEndian<quint32>(value, bytes.data());
  return bytes;
}

// The CRC of a PNG chunk (ISO 3309, the one zlib computes).
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// An EXIF block holding nothing but the orientation tag, as the APP1 segment of a JPEG.
QByteArray ExifOrientation(int orientation) {
  QByteArray tiff("II*\0\x08\0\0\0", 8);              // little-endian, first directory at 8
  tiff += QByteArray("\x01\0", 2);                    // one entry
  tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);  // 0x0112 orientation, one SHORT
  tiff += static_cast<char>(orientation);
  tiff += QByteArray(3, '\0');
  tiff += QByteArray(4, '\0');  // no next directory
  const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
  return QByteArray("\xFF\xE1", 2) + BigEndian16(body.size() + 2) + body;
}

// `jpeg` with an orientation tag put in right after its start marker.
QByteArray Tagged(const QByteArray& jpeg, int orientation) {
  return jpeg.left(2) + ExifOrientation(orientation) + jpeg.mid(2);
}

QString Saved(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

// A grey baseline JPEG of any size that stays small: every 8 x 8 block is flat, coded with
// one-symbol Huffman tables in two bits. No encoder has to hold the picture.
QByteArray FlatJpeg(int width, int height) {
  QByteArray jpeg("\xFF\xD8", 2);
  jpeg += QByteArray("\xFF\xDB", 2) + BigEndian16(67) + '\0' + QByteArray(64, '\x01');
  jpeg += QByteArray("\xFF\xC0", 2) + BigEndian16(11) + '\x08' + BigEndian16(height) +
          BigEndian16(width) + QByteArray("\x01\x01\x11\x00", 4);
  for (const char table : {'\x00', '\x10'}) {  // DC then AC: the one symbol 0 (no change, end)
    jpeg +=
        QByteArray("\xFF\xC4", 2) + BigEndian16(20) + table + '\x01' + QByteArray(15, '\0') + '\0';
  }
  jpeg += QByteArray("\xFF\xDA", 2) + BigEndian16(8) + QByteArray("\x01\x01\x00\x00\x3F\x00", 6);
  const qint64 blocks = qint64{(width + 7) / 8} * ((height + 7) / 8);
  jpeg += QByteArray(static_cast<int>(blocks / 4), '\0');
  // The last byte's unused bits are ones.
  if (const int rest = static_cast<int>(blocks % 4)) jpeg += static_cast<char>(0xFF >> (2 * rest));
  jpeg += QByteArray("\xFF\xD9", 2);
  return jpeg;
}

const QRgb kMark = qRgb(230, 20, 20), kRest = qRgb(20, 20, 230);

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
         std::abs(qBlue(a) - qBlue(b)) < 40;
}

struct OrientationCase {
  int tag;
  QSize upright;
  QPointF mark;  // the centre of the marked quarter, as fractions of the upright picture
};

void PrintTo(const OrientationCase& c, std::ostream* os) { *os << "orientation " << c.tag; }

class Orientations : public ::testing::TestWithParam<OrientationCase> {};

// Stored 64 x 32 with its top-left quarter marked; the tag says how to show it. The size
// check, the fitting and the converter's reading all see it upright.
TEST_P(Orientations, MarkedCornerLandsWhereTheTagSays) {
  const OrientationCase& c = GetParam();
  QImage stored(64, 32, QImage::Format_RGB32);
  stored.fill(kRest);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) stored.setPixel(x, y, kMark);
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(stored.save(&buffer, "JPG", 95));
  QTemporaryDir dir;
  const QString path = Saved(dir, "photo.jpg", Tagged(jpeg, c.tag));

  EXPECT_EQ(MeasurePicture(path).size, c.upright);
  const Picture converted = LoadPicture(path);
  ASSERT_TRUE(converted.ok()) << converted.error.toStdString();
  EXPECT_EQ(converted.image.size(), c.upright);

  const Result<QByteArray> fitted = FitPictureFile(path, {PictureFit::Whole, 0xFFFFFF});
  ASSERT_TRUE(fitted) << fitted.error().toStdString();
  const QImage poster = QImage::fromData(*fitted);
  ASSERT_EQ(poster.size(), QSize(kPosterWidth, kPosterHeight));
  // Whole: the picture lies centred, as large as fits.
  const double scale = std::min(256.0 / c.upright.width(), 512.0 / c.upright.height());
  const QSizeF inside = QSizeF(c.upright) * scale;
  const QPointF origin((256 - inside.width()) / 2, (512 - inside.height()) / 2);
  auto at = [&](QPointF fraction) {
    return poster.pixel(static_cast<int>(origin.x() + fraction.x() * inside.width()),
                        static_cast<int>(origin.y() + fraction.y() * inside.height()));
  };
  EXPECT_TRUE(Near(at(c.mark), kMark)) << std::hex << at(c.mark);
  const QPointF opposite(1 - c.mark.x(), 1 - c.mark.y());
  EXPECT_TRUE(Near(at(opposite), kRest)) << std::hex << at(opposite);
}

const QSize kLying(64, 32), kStanding(32, 64);
const QPointF kTopLeft(0.25, 0.25), kTopRight(0.75, 0.25), kBottomRight(0.75, 0.75),
    kBottomLeft(0.25, 0.75);

INSTANTIATE_TEST_SUITE_P(
    ChosenPicture, Orientations,
    ::testing::Values(OrientationCase{1, kLying, kTopLeft},         // as stored
                      OrientationCase{2, kLying, kTopRight},        // mirrored
                      OrientationCase{3, kLying, kBottomRight},     // half a turn
                      OrientationCase{4, kLying, kBottomLeft},      // flipped
                      OrientationCase{5, kStanding, kTopLeft},      // transposed
                      OrientationCase{6, kStanding, kTopRight},     // a quarter clockwise
                      OrientationCase{7, kStanding, kBottomRight},  // transversed
                      OrientationCase{8, kStanding, kBottomLeft}),  // a quarter back
    [](const auto& info) { return "tag" + std::to_string(info.param.tag); });

// A 100-megapixel camera panorama is read, reduced to 1/8 while it is decoded (still more
// than twice the poster), also when it is stored on its side.
TEST(ChosenPicture, HundredMegapixelJpegIsReadReduced) {
  QTemporaryDir dir;
  const QByteArray flat = FlatJpeg(12000, 9000);
  for (const int tag : {1, 6}) {
    const QString path = Saved(dir, QStringLiteral("pano%1.jpg").arg(tag), Tagged(flat, tag));
    const QSize upright = tag == 6 ? QSize(9000, 12000) : QSize(12000, 9000);
    EXPECT_EQ(MeasurePicture(path).size, upright);
    const Picture read = LoadChosenPicture(path);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.size, upright);
    EXPECT_EQ(read.image.size(), upright / 8);
    const Result<QByteArray> fitted = FitPictureFile(path, {});
    ASSERT_TRUE(fitted) << fitted.error().toStdString();
    EXPECT_TRUE(Near(QImage::fromData(*fitted).pixel(128, 256), qRgb(128, 128, 128)));
  }
}

// Past the memory limit the picture is refused before anything is decoded, naming its size:
// a PNG (decoded whole) whose header alone says 9000 x 9000.
TEST(ChosenPicture, PictureTooLargeToDecodeIsRefusedWithItsSize) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header("IHDR", 4);
  header += QByteArray("\0\0\x23\x28\0\0\x23\x28\x08\x02\0\0\0", 13);  // 9000 x 9000 RGB
  png += QByteArray("\0\0\0\x0D", 4) + header + BigEndian32(Crc32(header));
  const QByteArray data = QByteArray("IDAT", 4) + QByteArray("\x78\x9C\x03\0\0\0\0\x01", 8);
  png += BigEndian32(8) + data + BigEndian32(Crc32(data));  // Qt reads the header up to here
  png += QByteArray("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  QTemporaryDir dir;
  const PictureMeasure measured = MeasurePicture(Saved(dir, "huge.png", png));
  EXPECT_FALSE(measured.size);
  EXPECT_TRUE(measured.refusal.contains("9000 x 9000")) << measured.refusal.toStdString();
  EXPECT_TRUE(measured.refusal.contains("67 megapixels")) << measured.refusal.toStdString();
}

}  // namespace
}  // namespace velvane::picture
