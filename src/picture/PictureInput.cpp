#include "PictureInput.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <cstdlib>
#include <optional>

#include "PictureChecks.h"
#include "QuietStderr.h"
#include "picture/PictureTypes.h"

namespace velvane::picture {
namespace {

/*
  TRANSLATOR PictureInput

  Why a picture the player chose cannot be used. These are reasons, in lower case: they follow
  "The picture FILE is too large:" or "The picture FILE cannot be read:".
*/

Picture Refuse(const QString& why) { return {QImage(), why, {}}; }

// The most a JPEG is reduced while it is decoded (libjpeg's 1/8).
constexpr int kMostReduction = 8;
// A player's picture may have longer sides than the converter's, within the memory limit.
constexpr int kMaxChosenSide = 65535;

QString TooLarge(qint64 width, qint64 height) {
  if (width > kMaxSide || height > kMaxSide) {
    return QCoreApplication::translate("PictureInput",
                                       "the picture is %1 x %2 pixels; the largest side is %3")
        .arg(width)
        .arg(height)
        .arg(kMaxSide);
  }
  if (width * height > kMaxPixels) {
    return QCoreApplication::translate(
               "PictureInput", "the picture is %1 x %2 pixels; the most is %3 pixels in all")
        .arg(width)
        .arg(height)
        .arg(kMaxPixels);
  }
  return {};
}

// libjpeg reports damage in the entropy-coded data (data cut short and closed with an end
// marker, a bad Huffman code) only as a warning, which Qt logs and then carries on,
// painting grey where the data ran out. While a JPEG is read, those warnings are caught;
// they are switched on for the while, since logging rules (QT_LOGGING_RULES, a program's
// own) may have switched them off, and the refusal must not depend on them.
class JpegDamageWatch {
 public:
  // One reading at a time: the message handler and the category filter are the program's.
  JpegDamageWatch() {
    mutex_.lock();
    active_ = this;
    previous_ = qInstallMessageHandler(&Handle);
    previousFilter_ = QLoggingCategory::installFilter(&EnableJpegWarnings);
  }
  ~JpegDamageWatch() {
    QLoggingCategory::installFilter(previousFilter_);  // the rules apply again
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    mutex_.unlock();
  }
  JpegDamageWatch(const JpegDamageWatch&) = delete;
  JpegDamageWatch& operator=(const JpegDamageWatch&) = delete;

  QString damage() const { return damage_; }

 private:
  static constexpr char kCategory[] = "qt.gui.imageio.jpeg";

  static void EnableJpegWarnings(QLoggingCategory* category) {
    if (previousFilter_) previousFilter_(category);
    if (qstrcmp(category->categoryName(), kCategory) == 0) {
      category->setEnabled(QtWarningMsg, true);
    }
  }

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (active_ && context.category && qstrcmp(context.category, kCategory) == 0) {
      // Harmless notes (an unknown JFIF revision, an odd thumbnail) are not damage.
      static const char* const kDamage[] = {
          "Corrupt JPEG data", "Premature end of JPEG", "Bogus",
          "Invalid",           "Inconsistent",          "Huffman"};
      for (const char* sign : kDamage) {
        if (text.contains(QLatin1String(sign)) && active_->damage_.isEmpty()) {
          active_->damage_ = text;
        }
      }
      return;
    }
    if (active_ && active_->previous_) active_->previous_(type, context, text);
  }

  static inline QMutex mutex_;
  static inline JpegDamageWatch* active_ = nullptr;
  static inline QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  QString damage_;
};

// A picture whose decoding would pass the memory limit; its size is known (upright).
Picture TooMuchToDecode(const QSize& upright, const QByteArray& kind) {
  const bool jpeg = kind == "jpeg";
  const qint64 most =
      jpeg ? kMaxDecodedPixels * kMostReduction * kMostReduction : kMaxDecodedPixels;
  //: Why a picture is refused, after "The picture FILE is too large:". %3 is its format (JPEG,
  //: PNG, BMP, GIF), %4 a number of megapixels.
  const char* const text =
      jpeg ? QT_TRANSLATE_NOOP("PictureInput",
                               "it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels")
           : QT_TRANSLATE_NOOP("PictureInput",
                               "it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels "
                               "(such as 8192 x 8192)");
  const QString why = QCoreApplication::translate("PictureInput", text)
                          .arg(upright.width())
                          .arg(upright.height())
                          .arg(QString::fromLatin1(kind).toUpper())
                          .arg(most / 1000000);
  return {QImage(), why, upright};
}

// The reduction of a JPEG's decoding: the smallest scale (1/8, 1/4, 1/2) that leaves at least
// twice the poster on both sides, so the fitting's own filter still has detail to work with;
// a smaller one where that would pass the memory limit (a very long panorama); 0 when even
// 1/8 would.
int JpegReduction(const QSize& upright) {
  int reduction = 1;
  while (reduction < kMostReduction && upright.width() / (reduction * 2) >= 2 * kPosterWidth &&
         upright.height() / (reduction * 2) >= 2 * kPosterHeight) {
    reduction *= 2;
  }
  auto decoded = [&](int r) {
    return qint64{(upright.width() + r - 1) / r} * ((upright.height() + r - 1) / r);
  };
  while (decoded(reduction) > kMaxDecodedPixels) {
    if (reduction == kMostReduction) return 0;
    reduction *= 2;
  }
  return reduction;
}

enum class Purpose {
  Convert,  // the working bitmap, read whole within the converter's limits
  Choose,   // the player's picture, reduced where it can be, within the memory limit
};

// The limit on what is decoded whole: the converter's sides and pixels, or for a chosen
// picture the memory limit. A Picture that is ok() when `size` is within it.
Picture WithinLimit(const QSize& size, bool choose, const QByteArray& kind) {
  if (!choose) return Refuse(TooLarge(size.width(), size.height()));
  if (qint64{size.width()} * size.height() > kMaxDecodedPixels) {
    return TooMuchToDecode(size, kind);
  }
  return {};
}

// What Qt's readers would get wrong, checked before they decode: a BMP against its headers
// (and decoded here into `image` when Qt would widen its channels wrongly), a JPEG, PNG or
// GIF that ends early. A refusal, or an ok() Picture.
Picture CheckBeforeQt(const QByteArray& bytes, const QByteArray& kind, bool choose, QImage& image) {
  if (kind == "bmp") {
    const Result<BmpLayout> inspected = InspectBmp(bytes, choose ? kMaxChosenSide : kMaxSide);
    if (!inspected) return Refuse(inspected.error());
    const BmpLayout& layout = *inspected;
    if (Picture refused = WithinLimit(QSize(layout.width, layout.height), choose, kind);
        !refused.ok()) {
      return refused;
    }
    if (NeedsOwnBitFieldDecoding(layout)) {
      image = DecodeBitFields(bytes, layout);
      if (image.isNull()) {
        return Refuse(
            QCoreApplication::translate("PictureInput", "there is not enough memory for it"));
      }
    }
  } else if (kind == "jpeg" && !JpegIsComplete(bytes)) {
    return Refuse(QCoreApplication::translate("PictureInput", "the JPEG data ends early"));
  } else if (kind == "png" && !PngIsComplete(bytes)) {
    return Refuse(QCoreApplication::translate("PictureInput", "the PNG data ends early"));
  } else if (kind == "gif" && !GifIsComplete(bytes)) {
    return Refuse(QCoreApplication::translate("PictureInput", "the GIF data ends early"));
  }
  return {};
}

// Decodes the picture with `reader` into `image`, within the limits: a chosen JPEG reduced
// while it is decoded, where it can be, in which case `pictureSize` is its own size. A
// refusal, or an ok() Picture.
Picture DecodeWithQt(QImageReader& reader, const QByteArray& kind, bool choose, QImage& image,
                     QSize& pictureSize) {
  // The orientation tag turns the stored picture a quarter (5 to 8) or not (1 to 4).
  const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
  auto upright = [turned](QSize stored) { return turned ? stored.transposed() : stored; };
  const QSize stored = reader.size();
  if (stored.isValid() && !choose) {
    if (const QString why = TooLarge(stored.width(), stored.height()); !why.isEmpty()) {
      return Refuse(why);
    }
  }
  if (stored.isValid() && choose) {
    const int reduction = kind == "jpeg" ? JpegReduction(upright(stored)) : 1;
    if (reduction == 0 ||
        qint64{stored.width()} * stored.height() > kMaxDecodedPixels * reduction * reduction) {
      return TooMuchToDecode(upright(stored), kind);
    }
    if (reduction > 1) {
      // libjpeg decodes at 1/2, 1/4 or 1/8 straight from the compressed data. Qt takes
      // that road, with no second scaling, only when the clip is whole blocks of the
      // reduction; the few pixels over a multiple at the right and bottom edges go.
      const QSize reduced(stored.width() / reduction, stored.height() / reduction);
      reader.setClipRect(QRect(QPoint(0, 0), reduced * reduction));
      reader.setScaledSize(reduced);
      pictureSize = upright(stored);
    }
  }
  // Qt's default ceiling (256 MB) would refuse pictures well inside the limits above.
  QImageReader::setAllocationLimit(2048);
  std::optional<JpegDamageWatch> watch;
  if (kind == "jpeg") watch.emplace();
  if (!reader.read(&image) || image.isNull()) {
    return Refuse(QCoreApplication::translate("PictureInput", "the picture cannot be read: %1")
                      .arg(reader.errorString()));
  }
  if (watch && !watch->damage().isEmpty()) {
    return Refuse(QCoreApplication::translate("PictureInput", "the JPEG data is damaged (%1)")
                      .arg(watch->damage()));
  }
  return WithinLimit(image.size(), choose, kind);
}

Picture Read(const QByteArray& bytes, Purpose purpose) {
  // Qt's readers and the libraries under them may write to stderr on the way.
  const QuietStderr quiet;
  //: Why a file cannot be taken as a picture; these texts follow "The picture FILE cannot be
  //: read:" and start in lower case.
  if (bytes.isEmpty())
    return Refuse(QCoreApplication::translate("PictureInput", "the file is empty"));

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  if (!reader.canRead()) {
    return Refuse(
        QCoreApplication::translate("PictureInput", "the file is not a picture that can be read"));
  }
  const QByteArray kind = reader.format();
  const bool choose = purpose == Purpose::Choose;

  QImage image;
  QSize pictureSize;
  if (Picture refused = CheckBeforeQt(bytes, kind, choose, image); !refused.ok()) return refused;
  if (image.isNull()) {
    if (Picture refused = DecodeWithQt(reader, kind, choose, image, pictureSize); !refused.ok()) {
      return refused;
    }
  }
  // A chosen picture that Qt decoded as 32 bits per pixel stays as it is: the fitting reads
  // those formats as they are, and a copy of a camera's photo costs as much as its decoding.
  if (!(choose && FourBytesAlphaLast(image.format()))) {
    image = image.convertToFormat(QImage::Format_RGBA8888);
  }
  if (image.isNull())
    return Refuse(QCoreApplication::translate("PictureInput", "there is not enough memory for it"));
  if (!pictureSize.isValid()) pictureSize = image.size();
  return {image, {}, pictureSize};
}

QByteArray ReadFile(const QString& path, QString& error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    error = QCoreApplication::translate("PictureInput", "the file does not exist");
    return {};
  }
  if (info.isDir()) {
    error = QCoreApplication::translate("PictureInput", "it is a folder, not a picture");
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return {};
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFile::NoError) error = file.errorString();
  return bytes;
}

// A picture other than a JPEG (which is reduced while decoded) that its header says is past
// the memory limit is refused from the header, before the file is read: an uncompressed BMP
// of that size is a file of hundreds of megabytes. Anything else is left to Read.
Picture RefusedByItsHeader(const QString& path) {
  const QuietStderr quiet;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QByteArray kind = reader.format();
  if (kind.isEmpty() || kind == "jpeg") return {};
  const QSize stored = reader.size();  // a top-down BMP's height comes negative
  const QSize size(std::abs(stored.width()), std::abs(stored.height()));
  if (qint64{size.width()} * size.height() <= kMaxDecodedPixels) return {};
  reader.setAutoTransform(true);
  const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
  return TooMuchToDecode(turned ? size.transposed() : size, kind);
}

// The one picture ChosenPictureCache keeps, and how many of those live.
struct KeptPicture {
  QMutex mutex;
  int keepers = 0;
  QString path;
  qint64 length = -1;
  QDateTime modified;
  Picture picture;
};

KeptPicture& Kept() {
  static KeptPicture kept;
  return kept;
}

}  // namespace

bool HasTransparency(const QImage& image) {
  if (!image.hasAlphaChannel()) return false;
  const QImage rgba =
      FourBytesAlphaLast(image.format()) ? image : image.convertToFormat(QImage::Format_RGBA8888);
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* row = rgba.constScanLine(y);
    for (int x = 0; x < rgba.width(); ++x) {
      if (row[4 * x + 3] != 255) return true;
    }
  }
  return false;
}

Picture LoadPicture(const QString& path) {
  QString error;
  const QByteArray bytes = ReadFile(path, error);
  if (!error.isEmpty()) return Refuse(error);
  return ReadPicture(bytes);
}

Picture ReadPicture(const QByteArray& bytes) { return Read(bytes, Purpose::Convert); }

Picture ReadChosenPicture(const QByteArray& bytes) { return Read(bytes, Purpose::Choose); }

Picture LoadChosenPicture(const QString& path) {
  KeptPicture& kept = Kept();
  // Held while the file is decoded: a second caller for the same picture waits for this
  // decoding rather than starting its own.
  const QMutexLocker lock(&kept.mutex);
  const QFileInfo info(path);
  const qint64 length = info.size();
  const QDateTime modified = info.lastModified();
  if (kept.keepers > 0 && kept.path == info.absoluteFilePath() && kept.length == length &&
      kept.modified == modified && info.exists()) {
    return kept.picture;
  }
  if (Picture refused = RefusedByItsHeader(path); !refused.ok()) return refused;
  QString error;
  const QByteArray bytes = ReadFile(path, error);
  if (!error.isEmpty()) return Refuse(error);
  Picture picture = ReadChosenPicture(bytes);
  if (kept.keepers > 0 && picture.ok()) {
    kept.path = info.absoluteFilePath();
    kept.length = length;
    kept.modified = modified;
    kept.picture = picture;
  }
  return picture;
}

ChosenPictureCache::ChosenPictureCache() {
  const QMutexLocker lock(&Kept().mutex);
  ++Kept().keepers;
}

ChosenPictureCache::~ChosenPictureCache() {
  KeptPicture& kept = Kept();
  const QMutexLocker lock(&kept.mutex);
  if (--kept.keepers == 0) {
    kept.path.clear();
    kept.picture = {};
  }
}

}  // namespace velvane::picture
