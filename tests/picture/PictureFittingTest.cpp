// Fitting pictures of any size to the poster, without a display.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cmath>

#include "import/BitmapSelection.h"
#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"

namespace velvane::picture {
namespace {

const QRgb kLeft = qRgb(255, 0, 0), kRight = qRgb(0, 0, 255), kMiddle = qRgb(0, 200, 0),
           kBars = qRgb(250, 240, 10);

// Three upright bands: the outer quarters red and blue, the middle half green. What a fit
// keeps of the picture shows in which bands reach the poster.
QImage Bands(int width, int height) {
  QImage image(width, height, QImage::Format_RGBA8888);
  for (int x = 0; x < width; ++x) {
    const QRgb colour = x < width / 4 ? kLeft : x >= width - width / 4 ? kRight : kMiddle;
    for (int y = 0; y < height; ++y) image.setPixel(x, y, colour);
  }
  return image;
}

struct FitCase {
  const char* name;
  QSize size;
  PictureFit fit;
  QRect picture;  // where the picture lands on the poster; the rest is bars
  bool edgeBandsShow;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class Fits : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fits, SizeCentreAndBars) {
  const FitCase& c = GetParam();
  const QImage poster = FitToPoster(Bands(c.size.width(), c.size.height()), c.fit, kBars);
  ASSERT_EQ(poster.size(), QSize(kPosterWidth, kPosterHeight));
  EXPECT_EQ(poster.pixel(128, 256), kMiddle);

  for (int y = 0; y < poster.height(); ++y) {
    for (int x : {0, 128, 255}) {
      const bool inside = c.picture.contains(x, y);
      if (!inside) {
        ASSERT_EQ(poster.pixel(x, y), kBars) << x << "," << y;
      } else if (x != 128) {
        // Fill cuts off the outer bands of a wide picture; Whole keeps them at the sides.
        const QRgb side = x == 0 ? kLeft : kRight;
        ASSERT_EQ(poster.pixel(x, y) == side, c.edgeBandsShow) << x << "," << y;
      }
    }
  }
}

// 1024 x 768 shrinks by 4 to 256 x 192 (whole) or by 1.5 to 683 x 512, of which the middle
// 256 columns are kept (fill); 100 x 100 grows 2.56 times to 256 x 256 (whole) or 5.12 times
// to 512 x 512, keeping the middle half (fill).
INSTANTIATE_TEST_SUITE_P(
    PosterFit, Fits,
    ::testing::Values(
        FitCase{"photo_filled", {1024, 768}, PictureFit::Fill, {0, 0, 256, 512}, false},
        FitCase{"photo_whole", {1024, 768}, PictureFit::Whole, {0, 160, 256, 192}, true},
        FitCase{"icon_filled", {100, 100}, PictureFit::Fill, {0, 0, 256, 512}, false},
        FitCase{"icon_whole", {100, 100}, PictureFit::Whole, {0, 128, 256, 256}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PosterFit, ScalesInLinearLight) {
  // Black and white columns shrunk to one pixel give half the light: sRGB 188, not 128.
  QImage stripes(512, 1024, QImage::Format_RGBA8888);
  for (int x = 0; x < stripes.width(); ++x) {
    for (int y = 0; y < stripes.height(); ++y) {
      stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
  }
  const QImage poster = FitToPoster(stripes, PictureFit::Fill, 0);
  EXPECT_NEAR(qGreen(poster.pixel(100, 100)), 188, 2);
}

// The game draws a poster opaque, so what shows through a transparent picture is the colour
// the player chose, in every fit: a clear pixel is that colour, a half-clear one a blend, an
// opaque one its own colour.
TEST(PosterFit, TransparentPartsAreLaidOnTheColour) {
  const QRgb under = qRgb(40, 160, 220);
  for (const QSize size : {QSize(kPosterWidth, kPosterHeight), QSize(512, 1024), QSize(128, 512)}) {
    for (const PictureFit fit : {PictureFit::Fill, PictureFit::Whole}) {
      // Clear at the top, red at half alpha in the middle, opaque green at the bottom.
      QImage picture(size, QImage::Format_ARGB32);
      for (int y = 0; y < size.height(); ++y) {
        const QRgb colour = y < size.height() / 3       ? qRgba(0, 0, 0, 0)
                            : y < 2 * size.height() / 3 ? qRgba(255, 0, 0, 128)
                                                        : qRgba(0, 200, 0, 255);
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, colour);
      }
      const QImage poster = FitToPoster(picture, fit, under);
      const std::string where =
          std::to_string(size.width()) + (fit == PictureFit::Fill ? " fill" : " whole");
      ASSERT_FALSE(HasTransparency(poster)) << where;
      // Resampling may move a channel by one.
      auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
               std::abs(qBlue(a) - qBlue(b)) <= 1;
      };
      EXPECT_TRUE(near(poster.pixel(128, 20), under)) << where;
      // 255 * 128/255 + 40 * 127/255, and so on.
      EXPECT_TRUE(near(poster.pixel(128, 256), qRgb(148, 80, 110))) << where;
      EXPECT_TRUE(near(poster.pixel(128, 500), qRgb(0, 200, 0))) << where;
    }
  }
}

TEST(PosterFit, PosterSizeComesBackUnchanged) {
  const QImage bands = Bands(kPosterWidth, kPosterHeight);
  EXPECT_EQ(FitToPoster(bands, PictureFit::Fill, 0), bands);
  EXPECT_EQ(FitToPoster(bands, PictureFit::Whole, 0), bands);
}

// The working bitmap holds the fitted picture exactly, as the converter reads it.
TEST(PosterFit, WorkingBitmapReadsBackExactly) {
  QTemporaryDir dir;
  for (const bool transparent : {false, true}) {
    QImage image = FitToPoster(Bands(300, 200), PictureFit::Whole, kBars);
    if (transparent) image.setPixel(128, 256, qRgba(10, 20, 30, 40));
    const QString path = dir.filePath(transparent ? "alpha.bmp" : "opaque.bmp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeBmp(image));
    file.close();
    const Picture read = LoadPicture(path);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.image, image.convertToFormat(QImage::Format_RGBA8888)) << transparent;
    EXPECT_EQ(QImageReader(path).format(), QByteArray("bmp"));
  }
}

TEST(PosterFit, FitPictureFileNamesAPictureItCannotRead) {
  QTemporaryDir dir;
  const Result<QByteArray> fitted = FitPictureFile(dir.filePath("missing.png"), {});
  EXPECT_FALSE(fitted);
  EXPECT_TRUE(fitted.error().contains("missing.png")) << fitted.error().toStdString();
}

}  // namespace
}  // namespace velvane::picture

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
