#include "PictureInput.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <optional>

#include "PictureChecks.h"
#include "QuietStderr.h"

namespace velvane::picture {
namespace {

Picture Refuse(const QString& why) { return {QImage(), why}; }

QString TooLarge(qint64 width, qint64 height) {
  if (width > kMaxSide || height > kMaxSide) {
    return QStringLiteral("the picture is %1 x %2 pixels; the largest side is %3")
        .arg(width)
        .arg(height)
        .arg(kMaxSide);
  }
  if (width * height > kMaxPixels) {
    return QStringLiteral("the picture is %1 x %2 pixels; the most is %3 pixels in all")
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

}  // namespace

Picture LoadPicture(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Refuse(QStringLiteral("the file does not exist"));
  if (info.isDir()) return Refuse(QStringLiteral("it is a folder, not a picture"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refuse(file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFile::NoError) return Refuse(file.errorString());
  file.close();
  return ReadPicture(bytes);
}

Picture ReadPicture(const QByteArray& bytes) {
  // Qt's readers and the libraries under them may write to stderr on the way.
  const QuietStderr quiet;
  if (bytes.isEmpty()) return Refuse(QStringLiteral("the file is empty"));

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!reader.canRead())
    return Refuse(QStringLiteral("the file is not a picture that can be read"));
  const QByteArray kind = reader.format();

  QImage image;
  if (kind == "bmp") {
    const BmpLayout layout = InspectBmp(bytes, kMaxSide);
    if (!layout.problem.isEmpty()) return Refuse(layout.problem);
    if (const QString why = TooLarge(layout.width, layout.height); !why.isEmpty()) {
      return Refuse(why);
    }
    if (NeedsOwnBitFieldDecoding(layout)) {
      image = DecodeBitFields(bytes, layout);
      if (image.isNull()) return Refuse(QStringLiteral("there is not enough memory for it"));
    }
  } else if (kind == "jpeg" && !JpegIsComplete(bytes)) {
    return Refuse(QStringLiteral("the JPEG data ends early"));
  } else if (kind == "png" && !PngIsComplete(bytes)) {
    return Refuse(QStringLiteral("the PNG data ends early"));
  } else if (kind == "gif" && !GifIsComplete(bytes)) {
    return Refuse(QStringLiteral("the GIF data ends early"));
  }

  if (image.isNull()) {
    const QSize size = reader.size();
    if (size.isValid()) {
      if (const QString why = TooLarge(size.width(), size.height()); !why.isEmpty()) {
        return Refuse(why);
      }
    }
    // Qt's default ceiling (256 MB) would refuse pictures well inside the limits above.
    QImageReader::setAllocationLimit(2048);
    std::optional<JpegDamageWatch> watch;
    if (kind == "jpeg") watch.emplace();
    if (!reader.read(&image) || image.isNull()) {
      return Refuse(QStringLiteral("the picture cannot be read: %1").arg(reader.errorString()));
    }
    if (watch && !watch->damage().isEmpty()) {
      return Refuse(QStringLiteral("the JPEG data is damaged (%1)").arg(watch->damage()));
    }
    if (const QString why = TooLarge(image.width(), image.height()); !why.isEmpty()) {
      return Refuse(why);
    }
  }
  image = image.convertToFormat(QImage::Format_RGBA8888);
  if (image.isNull()) return Refuse(QStringLiteral("there is not enough memory for it"));
  return {image, {}};
}

}  // namespace velvane::picture
