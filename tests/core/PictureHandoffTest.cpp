/*
 * Checks two parts of the picture handoff: PictureArgument, which picks the picture path out of a
 * start's command line and resolves a relative one against a given folder, and PictureMessage with
 * ReadPictureMessage, which wrap a path into one newline-ended message and read it back. The
 * message tests feed whole, partial and crafted messages and check the three outcomes of a read: a
 * picture, incomplete, or refused.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QUrl>

#include "common/PictureHandoff.h"

namespace velvane {
namespace {

// A path under the file system's root: "/" here, a drive on Windows.
QString Rooted(const char* path) { return QDir::rootPath() + QString::fromUtf8(path); }

// One row of the argument table; an empty picture means no picture is expected from those
// arguments.
struct ArgumentCase {
  const char* label;
  QStringList arguments;  // after the program's own name
  QString picture;
};

class PictureArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(PictureArgumentTest, FindsThePictureAmongTheOptions) {
  const ArgumentCase& c = GetParam();
  // The program's own name is put in front as the first argument, and relative paths are resolved
  // against the rooted "Pictures" folder.
  EXPECT_EQ(PictureArgument(QStringList{"velvane-posters"} + c.arguments, Rooted("Pictures")),
            c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureArgumentTest,
    ::testing::Values(
        ArgumentCase{"none", {}, {}},
        ArgumentCase{"options only", {"--language", "de", "--version"}, {}},
        ArgumentCase{"absolute", {Rooted("tmp/sunset.png")}, Rooted("tmp/sunset.png")},
        // Read against the folder the start was made in, not the open window's.
        ArgumentCase{"relative", {"beach/photo.jpg"}, Rooted("Pictures/beach/photo.jpg")},
        ArgumentCase{"language value is no picture",
                     {"--language", "fr", "a.bmp"},
                     Rooted("Pictures/a.bmp")},
        ArgumentCase{"language= form", {"--language=fr", "a.bmp"}, Rooted("Pictures/a.bmp")},
        ArgumentCase{"after --, a dash is a name", {"--", "-odd.png"}, Rooted("Pictures/-odd.png")},
        ArgumentCase{
            "file URL",
            {QUrl::fromLocalFile(Rooted("tmp/Sommer Tag.png")).toString(QUrl::FullyEncoded)},
            Rooted("tmp/Sommer Tag.png")},
        ArgumentCase{"first of several", {"one.png", "two.png"}, Rooted("Pictures/one.png")}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // '_'; "language= form", for example, becomes "language__form".
      QString name = QString::fromUtf8(info.param.label);
      for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = u'_';
      }
      return name.toStdString();
    });

TEST(PictureMessageTest, CarriesAnyPathWhole) {
  for (const QString& path :
       {Rooted("tmp/plain.bmp"), Rooted("tmp/日本の夏.png"), Rooted("tmp/two\nlines %20#?.jpg")}) {
    // The paths hold a newline, non-ASCII letters, "%20", '#' and '?'; the message must still
    // contain exactly one '\n', so a newline inside the path may not be written raw.
    const QByteArray message = PictureMessage(path);
    EXPECT_EQ(message.count('\n'), 1) << path.toStdString();
    // Arriving in pieces: nothing until the line ends.
    EXPECT_EQ(ReadPictureMessage(message.left(message.size() - 1)).state,
              HandoffRead::State::Incomplete);
    // Only the complete message, with its closing newline, yields the picture; cutting off that
    // last byte gave Incomplete just above.
    const HandoffRead read = ReadPictureMessage(message);
    EXPECT_EQ(read.state, HandoffRead::State::Picture);
    EXPECT_EQ(read.path, path);
  }
}

// Refused messages: an empty line, a web URL, bare and "file:" relative names, a broken percent
// escape, and an over-long message that is refused although it never reaches a newline.
TEST(PictureMessageTest, RefusesWhatIsNoLocalPicture) {
  for (const QByteArray& message :
       {QByteArray("\n"), QByteArray("https://example.org/a.png\n"), QByteArray("a.png\n"),
        QByteArray("file:relative.png\n"), QByteArray("file:///a%ZZ.png\n"),
        QByteArray("file://///t/a.pngn\n"), QByteArray(handoff::kMaxMessage + 1, 'x')}) {
    // Only the first 40 bytes are printed, which keeps the failure text for the kMaxMessage + 1
    // bytes case short.
    EXPECT_EQ(ReadPictureMessage(message).state, HandoffRead::State::Refused)
        << message.left(40).toStdString();
  }
}

}  // namespace
}  // namespace velvane
