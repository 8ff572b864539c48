// Decoding pictures on several threads at once (the window measures, previews and fits on
// threads of its own) must give the process its stderr back once the decodes end.
#include <fcntl.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>
#include <cstdio>
#include <thread>

#include "picture/PictureInput.h"
#include "picture/QuietStderr.h"

namespace velvane::picture {
namespace {

// Points the process's stderr at a file for the test's length, then gives it back.
class CapturedStderr {
 public:
  CapturedStderr() : path_(dir_.filePath(QStringLiteral("stderr.txt"))) {
    std::fflush(stderr);
    saved_ = dup(fileno(stderr));
    const int file = open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, fileno(stderr));
    close(file);
  }
  ~CapturedStderr() { Restore(); }

  // Everything that reached stderr so far; stderr is given back first.
  QByteArray Text() {
    Restore();
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not captured)");
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, fileno(stderr));
    close(saved_);
    saved_ = -1;
  }

  QTemporaryDir dir_;
  QString path_;
  int saved_ = -1;
};

void Say(const char* text) {
  std::fputs(text, stderr);
  std::fflush(stderr);
}

// Two decodes overlap and the first to start ends first: the second still decodes in quiet,
// and once it ends stderr is the process's again.
TEST(QuietStderr, OverlappingQuietSpansEndingOutOfOrder) {
  CapturedStderr captured;
  QSemaphore firstStarted, secondStarted, firstEnded;
  std::thread first([&] {
    {
      const QuietStderr quiet;
      firstStarted.release();
      secondStarted.acquire();
      Say("first, quiet\n");
    }
    firstEnded.release();
  });
  std::thread second([&] {
    firstStarted.acquire();
    const QuietStderr quiet;
    secondStarted.release();
    firstEnded.acquire();
    Say("second, quiet\n");
  });
  first.join();
  second.join();
  Say("after both\n");
  EXPECT_EQ(captured.Text().replace("\r\n", "\n").toStdString(), "after both\n");
}

// A PNG whose header chunk has a wrong checksum: libpng says so on stderr itself.
QByteArray PngWithBadChecksum() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  QByteArray bytes = buffer.data();
  bytes[29] = static_cast<char>(bytes[29] ^ 0xff);  // the last byte of the IHDR checksum
  return bytes;
}

// Real decodes on two threads, many times over: whatever the order they end in, libpng's
// complaints never reach stderr, and stderr works afterwards. (Which orders occur is up to
// the scheduler; the test above forces the one that went wrong.)
TEST(QuietStderr, DamagedPicturesDecodedOnTwoThreads) {
  const QByteArray damaged = PngWithBadChecksum();
  ASSERT_FALSE(ReadPicture(damaged).ok());
  CapturedStderr captured;
  auto decode = [&] {
    for (int n = 0; n < 200; ++n) ReadPicture(damaged);
  };
  std::thread first(decode), second(decode);
  first.join();
  second.join();
  Say("after both\n");
  EXPECT_EQ(captured.Text().replace("\r\n", "\n").toStdString(), "after both\n");
}

}  // namespace
}  // namespace velvane::picture
