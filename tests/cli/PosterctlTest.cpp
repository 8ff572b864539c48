// The real posterctl, run in a temporary application folder beside a temporary Downloads folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QSettings>

#include "NamingSchemeCases.h"
#include "StandInConverter.h"
#include "TextureFiles.h"
#include "collection/FileNameRules.h"
#include "package/CatalogueCache.h"
#include "package/PackageIndex.h"
#include "platform/UserSettings.h"
#include "template/PackageWriter.h"

#ifdef Q_OS_UNIX
#include <pty.h>
#include <unistd.h>
#endif

namespace {

// A built program's file name ("posterctl" or "posterctl.exe").
QString ProgramFile(const char* path) { return QFileInfo(QString::fromUtf8(path)).fileName(); }

QByteArray Pattern(int size, quint32 seed) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(seed >> 24);
  }
  return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Outcome {
  int exitCode;
  QString out;
  QString err;
  QByteArray rawOut;  // stdout as the program wrote it, line ends included
};

// A Windows program ends its lines with CR LF, as every Windows tool reading its output expects.
#ifdef _WIN32
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

class PosterctlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(app(""));
    ASSERT_TRUE(QFile::copy(QStringLiteral(POSTERCTL_PATH), app(ProgramFile(POSTERCTL_PATH))));
    // The shipped template.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEMPLATE_PATH), app("templateposter.package")));
    templ = Read(app("templateposter.package"));
    ASSERT_GE(templ.size(), 144591);
    // The converter stand-in writes a DDS whose top level is recognisable.
    dds = Pattern(174928, 9);
    dds.replace(0, 4, "DDS ");
    const char header[] = {124, 0, 0, 0, 7, 16, 10, 0, 0, 2, 0, 0, 0, 1, 0, 0};
    dds.replace(4, 16, QByteArray(header, 16));
    dds.replace(80, 8, QByteArray("\x04\0\0\0DXT5", 8));
    Write(app("fixture.dds"), dds);
    ASSERT_TRUE(velvane::test::InstallStandInConverter(app(""), {"copy fixture.dds $3"}));
    QDir().mkpath(downloads());

    QImage picture(256, 512, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(dir.filePath("poster.bmp")));
    ASSERT_TRUE(picture.copy(0, 0, 512, 256).save(dir.filePath("wide.bmp")));
  }

  QString app(const QString& name) const { return dir.filePath("app/" + name); }
  QString downloads() const { return dir.filePath("Downloads"); }
  QString posters() const { return downloads() + "/Velvane Posters/"; }

  // `typedAhead`: when given, standard input is a terminal on which these keys were all
  // typed before the first question.
  Outcome Posterctl(const QStringList& args, const QByteArray& typedAhead = QByteArray()) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert(velvane::platform::kSettingsRootVariable, SettingsRoot());
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    int terminal = -1, answering = -1;
    if (!typedAhead.isNull()) {
      EXPECT_EQ(openpty(&terminal, &answering, nullptr, nullptr, nullptr), 0);
      EXPECT_EQ(write(terminal, typedAhead.constData(), typedAhead.size()), typedAhead.size());
      process.setChildProcessModifier([answering] { dup2(answering, STDIN_FILENO); });
    }
#endif
    process.start(app("posterctl"), QStringList{"--downloads", downloads()} + args);
    // No timer of our own: a run that hangs is ended by the test's own time limit.
    EXPECT_TRUE(process.waitForFinished(-1));
#ifdef Q_OS_UNIX
    if (terminal >= 0) close(terminal);
    if (answering >= 0) close(answering);
#endif
    const QByteArray out = process.readAllStandardOutput();
    // Windows programs end their lines with CR LF; compare the lines themselves.
    return {process.exitCode(), QString::fromUtf8(out).replace("\r\n", "\n"),
            QString::fromUtf8(process.readAllStandardError()).replace("\r\n", "\n"), out};
  }

  // Where posterctl keeps its settings in these tests, never the player's own: a folder
  // here, a key of its own under HKEY_CURRENT_USER on Windows.
  QString SettingsRoot() const {
#ifdef _WIN32
    return "Software\\Velvane Posters tests\\" + QFileInfo(dir.path()).fileName();
#else
    return dir.filePath("config");
#endif
  }
  QString StoredSourcePath() const {
    return velvane::platform::OpenUserSettings("KELDORWICK", SettingsRoot())
        ->value("OPTION/WFXMP1PATH")
        .toString();
  }
  void TearDown() override {
#ifdef _WIN32
    QSettings("HKEY_CURRENT_USER\\Software\\Velvane Posters tests", QSettings::NativeFormat)
        .remove(QFileInfo(dir.path()).fileName());
#endif
  }

  QTemporaryDir dir;
  QByteArray templ;
  QByteArray dds;
};

// Slot 05's names and keys in a slot-01 template: the digits of every scenegraph name, and
// the instance and resource id of the resource node, shape, geometry node, mesh, material and
// texture (slot 01's, then slot 05's, as the scenegraph note lists them) wherever they stand
// side by side, in index entries and file links.
QByteArray WithSlot05Names(QByteArray bytes) {
  bytes.replace("velvaneposter01", "velvaneposter05");
  const quint32 keys[6][4] = {{0xFF9E4145, 0xC5099936, 0xFF45EDB1, 0xA9A9ACD6},
                              {0xFFBFE24C, 0xF318AC77, 0xFF644EB8, 0x9FB89997},
                              {0xFF4137BE, 0xE1A9B0CD, 0xFF480E2F, 0x5F774C25},
                              {0xFF2BB58F, 0xD5543D95, 0xFF228C1E, 0x6B8AC17D},
                              {0xFF2407FB, 0x305E56DF, 0xFF2B4468, 0x2B40706C},
                              {0xFFF96304, 0xBA61D412, 0xFFF62097, 0xA17FF2A1}};
  for (const auto& k : keys) {
    QByteArray from(8, '\0'), to(8, '\0');
    qToLittleEndian(k[0], from.data());
    qToLittleEndian(k[1], from.data() + 4);
    qToLittleEndian(k[2], to.data());
    qToLittleEndian(k[3], to.data() + 4);
    bytes.replace(from, to);
  }
  return bytes;
}

TEST_F(PosterctlTest, ImportWritesTheTemplatePatchedByteForByte) {
  const Outcome run =
      Posterctl({"import", "--image", dir.filePath("poster.bmp"), "--name", "Été", "--author", "Me",
                 "--price", "4096", "--fun", "7", "--room", "10", "--slot", "05"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("Poster Imported! Enjoy"));

  QByteArray expected = WithSlot05Names(templ);
  expected.replace(13519, 131072, dds.mid(128, 131072));
  expected.replace(1657, 4, QByteArray("\x05\xB6\x15\xEC", 4));
  expected.replace(919, 3, QByteArray("\xC9t\xE9", 3));
  expected.replace(992, 2, "Me");
  expected.replace(1665, 2, QByteArray("\x00\x10", 2));
  expected[1803] = 7;
  expected[1805] = 10;
  EXPECT_EQ(Read(posters() + QString::fromUtf8("Été.slot05.package")), expected);

  // The picture became the working bitmap byte for byte and is remembered as the source.
  EXPECT_EQ(Read(app("wfx1.bmp")), Read(dir.filePath("poster.bmp")));
  // In the system's own form: C:\...\poster.bmp on Windows.
  EXPECT_EQ(StoredSourcePath(), QDir::toNativeSeparators(dir.filePath("poster.bmp")));

  // Read back from the package: the title without the template's padding, price, ratings.
  const Outcome list = Posterctl({"list"});
  const QByteArray line = "05    Été   on      4096    7    10  Été";
  EXPECT_EQ(list.out,
            "SLOT  NAME  STATE  PRICE  FUN  ROOM  TITLE\n" + QString::fromUtf8(line) + "\n");
  EXPECT_TRUE(list.rawOut.endsWith(line + kLineEnd));
}

TEST_F(PosterctlTest, RealConverterAndTemplateMakeAFitPoster) {
  QFile::remove(velvane::test::ConverterFile(app("")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PATCHER4_PATH), app(ProgramFile(PATCHER4_PATH))));
  QImage picture(256, 512, QImage::Format_RGB32);
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, y / 2, (x * y) & 255));
  }
  ASSERT_TRUE(picture.save(dir.filePath("gradient.bmp")));

  const Outcome run = Posterctl(
      {"import", "--image", dir.filePath("gradient.bmp"), "--name", "Gradient", "--slot", "10"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString poster = posters() + "Gradient.slot10.package";
  // The texture the converter makes of the picture, made here the same way.
  QProcess converter;
  converter.setWorkingDirectory(dir.path());
  converter.start(app(ProgramFile(PATCHER4_PATH)), {"gradient.bmp", "dxt5", "gradient.dds"});
  ASSERT_TRUE(converter.waitForFinished(-1));
  const QByteArray texture = Read(dir.filePath("gradient.dds"));
  ASSERT_EQ(texture.size(), 174928);
  EXPECT_EQ(Read(poster).mid(13519, 131072), texture.mid(128, 131072));
  EXPECT_NE(texture.mid(128, 131072), templ.mid(13519, 131072));

  // The poster is still a package whose every field lands where it should.
  const Outcome check = Posterctl({"check-template", poster});
  EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
}

TEST_F(PosterctlTest, ReplaceNeedsAnAnswer) {
  Write(posters() + "Old.slot01.package", "old");
  const QStringList import = {"import", "--image", dir.filePath("poster.bmp")};

  // Without a terminal the question is answered No.
  const Outcome declined = Posterctl(import);
  EXPECT_EQ(declined.exitCode, 3);
  EXPECT_TRUE(declined.out.contains("Name : Old"));
  EXPECT_EQ(Read(posters() + "Old.slot01.package"), "old");

  const Outcome replaced = Posterctl(import + QStringList{"--yes"});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
  EXPECT_FALSE(QFile::exists(posters() + "Old.slot01.package"));
  EXPECT_TRUE(QFile::exists(posters() + "Poster Name.slot01.package"));
}

#ifdef Q_OS_UNIX
TEST_F(PosterctlTest, AnswersTypedAheadAreEachKept) {
  Write(posters() + "A.slot01.package", "a");
  Write(posters() + "B.slot01.package", "b");
  const Outcome run = Posterctl({"import", "--image", dir.filePath("poster.bmp")}, "y\ny\n");
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_EQ(run.out.count("Do you want to replace it?"), 2);
  EXPECT_FALSE(QFile::exists(posters() + "A.slot01.package"));
  EXPECT_FALSE(QFile::exists(posters() + "B.slot01.package"));
}
#endif

#ifdef Q_OS_UNIX
// Yes in the player's language, and English's in every language; anything else is No.
TEST_F(PosterctlTest, YesInThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* typed;
    bool yes;
  };
  const Case cases[] = {{"en", "y", true},  {"de", "j", true},   {"de", "Ja", true},
                        {"de", "y", true},  {"de", "n", false},  {"de", "jein", false},
                        {"fr", "o", true},  {"fr", "oui", true}, {"es", "s\u00ed", true},
                        {"es", "si", true}, {"nl", "j", true},   {"pt_BR", "sim", true},
                        {"pl", "t", true},  {"pl", "tak", true}, {"it", "s\u00ec", true},
                        {"it", "no", false}};
  for (const Case& c : cases) {
    Write(posters() + "Old.slot01.package", "old");
    const Outcome run =
        Posterctl({"--language", c.language, "import", "--image", dir.filePath("poster.bmp")},
                  QByteArray(c.typed) + "\n");
    EXPECT_EQ(run.exitCode, c.yes ? 0 : 3) << c.language << " " << c.typed;
    EXPECT_EQ(QFile::exists(posters() + "Old.slot01.package"), !c.yes) << c.language;
    if (QString(c.language) == "de") {
      EXPECT_TRUE(run.out.contains("[j/N]")) << run.out.toStdString();
    }
    for (const QString& name : QDir(posters()).entryList(QDir::Files))
      QFile::remove(posters() + name);
  }
}
#endif

// posterctl shares the working bitmap and the remembered picture with the window: only an
// import that wrote its poster may change them.
TEST_F(PosterctlTest, FailedOrDeclinedImportLeavesTheWindowsPicture) {
  velvane::platform::OpenUserSettings("KELDORWICK", SettingsRoot())
      ->setValue("OPTION/WFXMP1PATH", "/pictures/last.bmp");
  Write(app("wfx1.bmp"), "the last good picture");
  Write(posters() + "Old.slot01.package", "old");
  const QStringList import = {"import", "--image", dir.filePath("poster.bmp")};

  EXPECT_EQ(Posterctl(import).exitCode, 3);  // declined: no terminal to say Yes on
  ASSERT_TRUE(velvane::test::SetStandInSteps(app(""), {"exit 4"}));
  EXPECT_EQ(Posterctl(import + QStringList{"--yes"}).exitCode, 1);  // the converter fails
  EXPECT_EQ(Read(app("wfx1.bmp")), "the last good picture");
  EXPECT_EQ(StoredSourcePath(), "/pictures/last.bmp");
  EXPECT_EQ(Read(posters() + "Old.slot01.package"), "old");

  // Without a working bitmap before, none is left behind.
  QFile::remove(app("wfx1.bmp"));
  EXPECT_EQ(Posterctl(import + QStringList{"--yes"}).exitCode, 1);
  EXPECT_FALSE(QFile::exists(app("wfx1.bmp")));
}

// The window's fit choice, from the command line.
TEST_F(PosterctlTest, FitFlagsFitAPictureOfAnotherSize) {
  struct Case {
    QStringList flags;
    QRgb corner;  // top-left pixel of the working bitmap
  };
  // A JPEG (a photo's form), 512 x 256 of one colour: filled, it covers the poster; whole, it is a
  // 256 x 128 band across the middle, bars above and below.
  QImage wide(512, 256, QImage::Format_RGB32);
  wide.fill(Qt::darkCyan);
  ASSERT_TRUE(wide.save(dir.filePath("band.jpg"), nullptr, 100));
  const QRgb band = QImage(dir.filePath("band.jpg")).pixel(0, 0);
  const Case cases[] = {{{"--fit", "cover"}, band},
                        {{"--fit", "fill"}, band},
                        {{"--fit", "contain"}, qRgb(255, 255, 255)},
                        {{"--fit", "whole", "--bars", "#ff8000"}, qRgb(255, 128, 0)}};
  for (const Case& c : cases) {
    const Outcome run = Posterctl(
        QStringList{"import", "--image", dir.filePath("band.jpg"), "--yes", "--name", "Wide"} +
        c.flags);
    ASSERT_EQ(run.exitCode, 0) << c.flags.join(' ').toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("512 x 256")) << run.out.toStdString();
    const QImage working(app("wfx1.bmp"));
    ASSERT_EQ(working.size(), QSize(256, 512));
    EXPECT_EQ(working.pixel(0, 0), c.corner) << c.flags.join(' ').toStdString();
    EXPECT_EQ(working.pixel(128, 256), QImage(dir.filePath("band.jpg")).pixel(256, 128));
    EXPECT_TRUE(QFile::exists(posters() + "Wide.slot01.package"));
  }

  QImage icon(100, 100, QImage::Format_RGB32);
  icon.fill(Qt::white);
  ASSERT_TRUE(icon.save(dir.filePath("icon.png")));
  const Outcome small =
      Posterctl({"import", "--image", dir.filePath("icon.png"), "--yes", "--fit", "cover"});
  EXPECT_EQ(small.exitCode, 0) << small.err.toStdString();
  EXPECT_TRUE(small.out.contains("smaller than the poster on both sides"))
      << small.out.toStdString();

  for (const QStringList& wrong :
       {QStringList{"--fit", "stretch"}, QStringList{"--fit", "contain", "--bars", "nocolour"}}) {
    EXPECT_EQ(
        Posterctl(QStringList{"import", "--image", dir.filePath("wide.bmp")} + wrong).exitCode, 2);
  }
}

// Filling crops the picture where the player frames it. A 2048 x 512 picture of eight bands
// 256 wide: filled, the frame is one band wide, and --crop-at says which.
TEST_F(PosterctlTest, CropAtChoosesThePartKept) {
  QImage bands(2048, 512, QImage::Format_RGB32);
  const auto band = [](int k) { return qRgb(30 * k, 255 - 30 * k, k % 2 ? 200 : 40); };
  for (int x = 0; x < bands.width(); ++x) {
    for (int y = 0; y < bands.height(); ++y) bands.setPixel(x, y, band(x / 256));
  }
  ASSERT_TRUE(bands.save(dir.filePath("bands.png")));
  const std::pair<const char*, int> cases[] = {
      {"left", 0}, {"right", 7}, {"0.5625,0.5", 4}, {"0.0625, 0.9", 0}};
  for (const auto& [at, kept] : cases) {
    const Outcome run = Posterctl({"import", "--image", dir.filePath("bands.png"), "--yes", "--fit",
                                   "cover", "--crop-at", at});
    ASSERT_EQ(run.exitCode, 0) << at << run.err.toStdString();
    const QImage working(app("wfx1.bmp"));
    for (const int x : {8, 128, 247}) EXPECT_EQ(working.pixel(x, 256), band(kept)) << at << x;
  }
  for (const QStringList& wrong :
       {QStringList{"--fit", "cover", "--crop-at", "1.5,0.5"},
        QStringList{"--fit", "cover", "--crop-at", "middle"}, QStringList{"--crop-at", "top"}}) {
    EXPECT_EQ(
        Posterctl(QStringList{"import", "--image", dir.filePath("bands.png")} + wrong).exitCode, 2)
        << wrong.join(' ').toStdString();
  }
}

// A picture whose decoding would pass the memory limit is refused with its size, and nothing
// changes: a PNG header that says 9000 x 9000, with no pixels behind it.
TEST_F(PosterctlTest, PictureTooLargeToDecodeChangesNothing) {
  auto chunk = [](const QByteArray& typeAndData) {
    QByteArray length(4, '\0'), crc(4, '\0');
    qToBigEndian<quint32>(typeAndData.size() - 4, length.data());
    quint32 sum = 0xFFFFFFFFu;
    for (const char byte : typeAndData) {
      sum ^= static_cast<quint8>(byte);
      for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (0xEDB88320u & (0u - (sum & 1u)));
    }
    qToBigEndian<quint32>(~sum, crc.data());
    return length + typeAndData + crc;
  };
  const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                         chunk(QByteArray("IHDR\0\0\x23\x28\0\0\x23\x28\x08\x02\0\0\0", 17)) +
                         chunk(QByteArray("IDAT\x78\x9C\x03\0\0\0\0\x01", 12)) +
                         chunk(QByteArray("IEND", 4));
  Write(dir.filePath("huge.png"), png);
  velvane::platform::OpenUserSettings("KELDORWICK", SettingsRoot())
      ->setValue("OPTION/WFXMP1PATH", "/pictures/last.bmp");
  Write(app("wfx1.bmp"), "the last good picture");

  const Outcome run = Posterctl(
      {"import", "--image", dir.filePath("huge.png"), "--yes", "--fit", "cover", "--name", "Huge"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("9000 x 9000") && run.err.contains("67 megapixels"))
      << run.err.toStdString();
  EXPECT_EQ(Read(app("wfx1.bmp")), "the last good picture");
  EXPECT_EQ(StoredSourcePath(), "/pictures/last.bmp");
  EXPECT_FALSE(QFile::exists(posters() + "Huge.slot01.package"));
}

TEST_F(PosterctlTest, DeleteAsksThenDeletesOnlyThatPoster) {
  Write(posters() + "Sunset.slot03.package", "s");
  Write(posters() + "Moon.slot10.package", "m");
  EXPECT_EQ(Posterctl({"delete", "Slot-10  Moon"}).exitCode, 3);
  EXPECT_TRUE(QFile::exists(posters() + "Moon.slot10.package"));

  const Outcome run = Posterctl({"delete", "--yes", "Slot-10  Moon"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("Poster Deleted"));
  const QString list = Posterctl({"list"}).out;
  EXPECT_TRUE(list.contains("03    Sunset")) << list.toStdString();
  EXPECT_FALSE(list.contains("Moon")) << list.toStdString();

  EXPECT_EQ(Posterctl({"delete", "--yes", "Slot-10  Moon"}).exitCode, 1);
}

// list and check read poster names as the import does: a file named otherwise ("Sofa.slot11",
// "My.Poster03") is listed under no slot, and check says so.
TEST_F(PosterctlTest, ListAndCheckReadNamesByTheScheme) {
  QStringList listed, refused;
  for (const velvane::test::NamingCase& c : velvane::test::NamingCases()) {
    if (!velvane::RefusedFileNameReason(c.file()).isEmpty()) continue;  // Windows cannot make it
    Write(posters() + c.file(), "not a package");
    if (c.follows()) {
      listed << QStringLiteral("%1 %2 %3")
                    .arg(c.slot, QString::fromUtf8(c.name), c.enabled ? "on" : "off");
    } else {
      refused << c.file();
    }
  }
  const Outcome list = Posterctl({"list", "--json"});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  QStringList shown;
  for (const QJsonValue& poster :
       QJsonDocument::fromJson(list.rawOut).object()["posters"].toArray()) {
    const QJsonObject p = poster.toObject();
    shown << QStringLiteral("%1 %2 %3")
                 .arg(p["slot"].toString(), p["name"].toString(),
                      p["enabled"].toBool() ? "on" : "off");
  }
  listed.sort();
  shown.sort();
  EXPECT_EQ(shown, listed);

  const Outcome check = Posterctl({"check"});
  for (const QString& name : refused) {
    EXPECT_TRUE(check.out.contains(name + " does not follow the naming scheme") ||
                check.out.contains(name + " is not a poster file"))
        << name.toStdString() << '\n'
        << check.out.toStdString();
  }
}

// What the packages hold, listed for scripts, and the picture got back as the game shows it.
TEST_F(PosterctlTest, ListAndExportReadThePackages) {
  QFile::remove(velvane::test::ConverterFile(app("")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PATCHER4_PATH), app(ProgramFile(PATCHER4_PATH))));
  QImage picture(256, 512, QImage::Format_RGB32);
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, y / 2, 255 - x));
  }
  ASSERT_TRUE(picture.save(dir.filePath("gradient.png")));
  const Outcome run =
      Posterctl({"import", "--image", dir.filePath("gradient.png"), "--name", "Dune", "--price",
                 "250", "--fun", "3", "--room", "9", "--slot", "07"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  Write(posters() + "Old.slot02.disabled", Read(posters() + "Dune.slot07.package"));
  Write(posters() + "Torn.slot04.package", templ.left(20000));

  const Outcome listed = Posterctl({"list", "--json"});
  ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  const QJsonArray posters = QJsonDocument::fromJson(listed.rawOut).object()["posters"].toArray();
  ASSERT_EQ(posters.size(), 3) << listed.out.toStdString();
  const QJsonObject old = posters[0].toObject(), torn = posters[1].toObject(),
                    dune = posters[2].toObject();
  EXPECT_EQ(old["file"].toString(), "Old.slot02.disabled");
  EXPECT_FALSE(old["enabled"].toBool());
  EXPECT_EQ(old["title"].toString(), "Dune");  // the package's title, not its file name
  EXPECT_EQ(torn["slot"].toString(), "04");
  EXPECT_TRUE(torn["price"].isNull());
  EXPECT_FALSE(torn["problem"].toString().isEmpty());
  EXPECT_EQ(dune["name"].toString(), "Dune");
  EXPECT_TRUE(dune["enabled"].toBool());
  EXPECT_EQ(dune["price"].toInt(), 250);
  EXPECT_EQ(dune["fun"].toInt(), 3);
  EXPECT_EQ(dune["room"].toInt(), 9);
  EXPECT_TRUE(dune["problem"].isNull());

  const Outcome exported = Posterctl({"export", "--slot", "7", dir.filePath("back.png")});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  const QImage back(dir.filePath("back.png"));
  ASSERT_EQ(back.size(), picture.size());
  EXPECT_GT(velvane::test::Psnr(back, picture), 30.0);
  // A switched-off poster is exported too; a torn one is refused and writes nothing.
  EXPECT_EQ(Posterctl({"export", "--slot", "02", dir.filePath("old.png")}).exitCode, 0);
  EXPECT_EQ(Posterctl({"export", "--slot", "04", dir.filePath("torn.png")}).exitCode, 1);
  EXPECT_FALSE(QFile::exists(dir.filePath("torn.png")));
  EXPECT_EQ(Posterctl({"export", "--slot", "05", dir.filePath("none.png")}).exitCode, 1);
  EXPECT_EQ(Posterctl({"export", "--slot", "07", dir.filePath("back.jpg")}).exitCode, 2);
}

// The game draws a poster opaque, whatever colour lies under a clear pixel: a transparent
// picture, fitted or of the poster's size, comes back from its poster laid on the --bars
// colour (white when none is given), with no alpha left.
TEST_F(PosterctlTest, TransparentPicturesComeBackOnTheBarsColour) {
  QFile::remove(velvane::test::ConverterFile(app("")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PATCHER4_PATH), app(ProgramFile(PATCHER4_PATH))));
  const QRgb solid = qRgb(0, 128, 128);
  // Clear in the top half, solid in the bottom half.
  for (const QSize size : {QSize(256, 512), QSize(512, 256)}) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = size.height() / 2; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, solid);
    }
    ASSERT_TRUE(picture.save(dir.filePath(QString("clear%1.png").arg(size.width()))));
  }
  struct Case {
    QStringList flags;
    QRgb under;
  };
  const Case cases[] = {
      {{"--image", dir.filePath("clear256.png")}, qRgb(255, 255, 255)},
      {{"--image", dir.filePath("clear256.png"), "--bars", "#0000ff"}, qRgb(0, 0, 255)},
      {{"--image", dir.filePath("clear512.png"), "--fit", "cover", "--bars", "red"},
       qRgb(255, 0, 0)}};
  const auto near = [](QRgb a, QRgb b) {  // as the texture's 5- and 6-bit colours allow
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 4 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
  };
  for (const Case& c : cases) {
    const std::string what = c.flags.join(' ').toStdString();
    const Outcome run =
        Posterctl(QStringList{"import", "--yes", "--name", "Clear", "--slot", "01"} + c.flags);
    ASSERT_EQ(run.exitCode, 0) << what << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("transparent parts")) << run.out.toStdString();
    QFile::remove(dir.filePath("back.png"));
    ASSERT_EQ(Posterctl({"export", "--slot", "01", dir.filePath("back.png")}).exitCode, 0);
    const QImage back(dir.filePath("back.png"));
    ASSERT_EQ(back.size(), QSize(256, 512)) << what;
    EXPECT_FALSE(back.hasAlphaChannel() && qAlpha(back.pixel(5, 5)) != 255) << what;
    EXPECT_TRUE(near(back.pixel(5, 5), c.under))
        << what << " " << QColor(back.pixel(5, 5)).name(QColor::HexArgb).toStdString();
    EXPECT_TRUE(near(back.pixel(128, 400), solid)) << what;
  }
}

// A slot that holds two posters names their entries, and export takes the one meant.
TEST_F(PosterctlTest, ExportTakesTheEntryOfOneOfTwoPostersInASlot) {
  ASSERT_EQ(
      Posterctl({"import", "--image", dir.filePath("poster.bmp"), "--name", "A", "--slot", "05"})
          .exitCode,
      0);
  Write(posters() + "B.slot05.package", Read(posters() + "A.slot05.package"));
  Write(posters() + "Old.slot06.disabled", Read(posters() + "A.slot05.package"));

  const Outcome two = Posterctl({"export", "--slot", "05", dir.filePath("x.png")});
  EXPECT_EQ(two.exitCode, 2);
  EXPECT_TRUE(two.err.contains("'Slot-05  B' (B.slot05.package)")) << two.err.toStdString();
  EXPECT_TRUE(two.err.contains("posterctl export ENTRY FILE.png")) << two.err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));

  for (const char* entry : {"Slot-05  B", "Slot-06  Old (off)", "Slot-06  Old"}) {
    QFile::remove(dir.filePath("x.png"));
    const Outcome one = Posterctl({"export", entry, dir.filePath("x.png")});
    EXPECT_EQ(one.exitCode, 0) << entry << ": " << one.err.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("x.png")).isNull()) << entry;
  }
  EXPECT_EQ(Posterctl({"export", "Slot-05  C", dir.filePath("c.png")}).exitCode, 1);
  EXPECT_EQ(Posterctl({"export", "Slot-05  B"}).exitCode, 2);
}

// Columns line up by the width a terminal gives each character, not by how many there are.
TEST_F(PosterctlTest, ListLinesUpWideNames) {
  Write(posters() + QString::fromUtf8("日本の夏.slot01.package"), "x");
  Write(posters() + "Sunset.slot02.package", "x");
  Write(posters() + QString::fromUtf8("Ele\u0301.slot03.disabled"), "x");
  const Outcome run = Posterctl({"list"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("SLOT  NAME      STATE")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8("01    日本の夏  on "))) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("02    Sunset    on ")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8("03    Ele\u0301       off")))
      << run.out.toStdString();
}

// The game's catalogue pictures beside the Downloads folder: one of a game object, one of
// "Sunset" in slot 03 (its key worked out apart from the code, docs/catalogue-pictures.md).
QByteArray CatalogueCache() {
  using velvane::templategen::ResourceSpec;
  const quint32 type = velvane::thumbnails::kTypeBuyThumbnail;
  return velvane::templategen::WritePackage(
             {ResourceSpec{"game", type, 0xFFFFFFFF, 0xD126EF9C, 0x7F8905AA, -1, "game object"},
              ResourceSpec{"ours", type, 0xFFFFFFFF, 0x2124C85C, 0x7FAFA43F, -1, "old sunset"}})
      .value();
}

TEST_F(PosterctlTest, AReplaceTakesTheOldPictureOutOfTheGamesCatalogue) {
  const QStringList import = {
      "import", "--image", dir.filePath("poster.bmp"), "--name", "Sunset", "--slot", "03", "--yes"};
  ASSERT_EQ(Posterctl(import).exitCode, 0);
  const QString cache = dir.filePath("Thumbnails/ObjectThumbnails.package");
  QDir().mkpath(dir.filePath("Thumbnails"));
  Write(cache, CatalogueCache());

  const Outcome replaced = Posterctl(import);
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
  EXPECT_TRUE(replaced.out.contains("Poster Imported! Enjoy")) << replaced.out.toStdString();
  EXPECT_TRUE(replaced.out.contains("kept 1 old picture(s) of this poster"))
      << replaced.out.toStdString();
  EXPECT_EQ(Read(cache + ".bak"), CatalogueCache());
  const QByteArray after = Read(cache);
  const velvane::PackageIndex index = velvane::ReadPackageIndex(after).value();
  ASSERT_EQ(index.entries.size(), 1);
  EXPECT_EQ(after.mid(index.entries[0].offset, index.entries[0].size), "game object");

  // On request: nothing left of slot 03, then the whole file moved aside.
  const Outcome again = Posterctl({"refresh-catalogue", "--slot", "3"});
  EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.contains("Ctrl+right-click")) << again.out.toStdString();
  EXPECT_EQ(Read(cache), after);
  EXPECT_EQ(Posterctl({"refresh-catalogue", "--slot", "04"}).exitCode, 1);
  EXPECT_EQ(Posterctl({"refresh-catalogue", "--slot", "3", "--all"}).exitCode, 2);
  const Outcome all = Posterctl({"refresh-catalogue", "--all"});
  EXPECT_EQ(all.exitCode, 0) << all.err.toStdString();
  EXPECT_FALSE(QFile::exists(cache));
  EXPECT_EQ(Read(cache + ".bak"), after);
}

// A shared copy sits beside the slot it was made from; a plain copy of a slot poster is
// named by check, and its picture can be taken out of it by its path.
TEST_F(PosterctlTest, ShareWritesACopyThatSitsBesideTheSlots) {
  ASSERT_EQ(Posterctl({"import", "--image", dir.filePath("poster.bmp"), "--name", "Sunset",
                       "--slot", "03"})
                .exitCode,
            0);
  const Outcome shared = Posterctl({"share", "--slot", "3", dir.filePath("Sunset shared.package")});
  ASSERT_EQ(shared.exitCode, 0) << shared.err.toStdString();
  EXPECT_TRUE(shared.out.contains("GUID")) << shared.out.toStdString();
  EXPECT_EQ(Read(dir.filePath("Sunset shared.package")).size(), templ.size());
  EXPECT_EQ(Posterctl({"share", "--slot", "03", posters() + "Copy.package"}).exitCode, 1);
  EXPECT_FALSE(QFile::exists(posters() + "Copy.package"));
  EXPECT_EQ(Posterctl({"share", "--slot", "04", dir.filePath("none.package")}).exitCode, 1);
  EXPECT_EQ(Posterctl({"share", "--slot", "03", dir.filePath("shared.zip")}).exitCode, 1);
  EXPECT_EQ(Posterctl({"share", dir.filePath("shared.package")}).exitCode, 2);

  Write(downloads() + "/Sunset shared.package", Read(dir.filePath("Sunset shared.package")));
  const Outcome beside = Posterctl({"check"});
  EXPECT_EQ(beside.exitCode, 0) << beside.out.toStdString();

  Write(downloads() + "/Gift.package", Read(posters() + "Sunset.slot03.package"));
  const Outcome plain = Posterctl({"check"});
  EXPECT_EQ(plain.exitCode, 1);
  EXPECT_TRUE(plain.out.contains("Gift.package is a copy of someone's slot 03 poster"))
      << plain.out.toStdString();
  const Outcome exported =
      Posterctl({"export", downloads() + "/Gift.package", dir.filePath("gift.png")});
  EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_EQ(QImage(dir.filePath("gift.png")).size(), QSize(256, 512));
}

TEST_F(PosterctlTest, DeleteBySlotNamesThePosterAndDeletesOnlyIt) {
  Write(posters() + "Sunset.slot03.package", "s");
  Write(posters() + "Moon.slot10.package", "m");
  Write(posters() + "Old.slot10.disabled", "o");
  Write(posters() + "A.slot05.package", "a");
  Write(posters() + "B.slot05.package", "b");

  const Outcome declined = Posterctl({"delete", "--slot", "10"});
  EXPECT_EQ(declined.exitCode, 3);
  EXPECT_TRUE(declined.out.contains("Moon (Moon.slot10.package)")) << declined.out.toStdString();
  EXPECT_TRUE(QFile::exists(posters() + "Moon.slot10.package"));

  const Outcome run = Posterctl({"delete", "--yes", "--slot", "10"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(posters() + "Moon.slot10.package"));
  for (const char* kept :
       {"Sunset.slot03.package", "Old.slot10.disabled", "A.slot05.package", "B.slot05.package"}) {
    EXPECT_TRUE(QFile::exists(posters() + kept)) << kept;
  }
  // Only a switched-off poster left: asked about as the manager asks, then deleted.
  const Outcome offDeclined = Posterctl({"delete", "--slot", "10"});
  EXPECT_EQ(offDeclined.exitCode, 3);
  EXPECT_TRUE(offDeclined.out.contains("Slot-10  Old (off)")) << offDeclined.out.toStdString();
  EXPECT_TRUE(QFile::exists(posters() + "Old.slot10.disabled"));
  const Outcome off = Posterctl({"delete", "--yes", "--slot", "10"});
  EXPECT_EQ(off.exitCode, 0) << off.err.toStdString();
  EXPECT_FALSE(QFile::exists(posters() + "Old.slot10.disabled"));
  // Two in one slot, none, no slot at all: nothing deleted.
  const Outcome two = Posterctl({"delete", "--yes", "--slot", "5"});
  EXPECT_EQ(two.exitCode, 1);
  EXPECT_TRUE(two.err.contains("A.slot05.package, B.slot05.package")) << two.err.toStdString();
  EXPECT_EQ(Posterctl({"delete", "--yes", "--slot", "08"}).exitCode, 1);
  EXPECT_EQ(Posterctl({"delete", "--yes", "--slot", "11"}).exitCode, 2);
  EXPECT_EQ(QDir(posters()).entryList(QDir::Files).size(), 3);
}

struct RefusalCase {
  const char* what;
  QStringList args;
  int exitCode;
  const char* errHas;
};

TEST_F(PosterctlTest, Refusals) {
  const QString image = dir.filePath("poster.bmp");
  // A picture of the right size whose pixels stop short of what its header says.
  Write(dir.filePath("damaged.bmp"), Read(image).left(20000));
  Write(app("wfx1.bmp"), "the last good picture");
  const RefusalCase cases[] = {
      {"wrong size", {"import", "--image", dir.filePath("wide.bmp")}, 1, "--fit cover"},
      {"empty name", {"import", "--image", image, "--name", ""}, 1, "name"},
      {"not a picture", {"import", "--image", app("templateposter.package")}, 1, "not a picture"},
      {"no image", {"import"}, 2, "--image"},
      {"bad slot", {"import", "--image", image, "--slot", "11"}, 2, "slot"},
      {"damaged picture", {"import", "--image", dir.filePath("damaged.bmp")}, 1, "not a picture"},
      {"unsafe name", {"import", "--image", image, "--name", "../up"}, 1, "character /"},
      {"price too high", {"import", "--image", image, "--price", "99999"}, 2, "65535"},
      {"rating too high", {"import", "--image", image, "--fun", "300"}, 2, "1 to 10"},
      // As the window's import refuses them: never written as other bytes.
      {"price with a dollar", {"import", "--image", image, "--price", "$250"}, 2, "--price"},
      {"negative price", {"import", "--image", image, "--price=-5"}, 2, "0 to 65535"},
      {"room rating 11", {"import", "--image", image, "--room", "11"}, 2, "--room"},
      {"unknown command", {"frobnicate"}, 2, "unknown command"},
      {"missing picture", {"import", "--image", dir.filePath("gone.bmp")}, 1, "does not exist"},
      {"bars with alpha",
       {"import", "--image", dir.filePath("wide.bmp"), "--fit", "contain", "--bars", "#ff000080"},
       2,
       "#RRGGBB"},
      {"crop-at on bars",
       {"import", "--image", dir.filePath("wide.bmp"), "--fit", "contain", "--crop-at", "top"},
       2,
       "--crop-at goes with --fit cover"},
  };
  for (const RefusalCase& c : cases) {
    const Outcome run = Posterctl(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.errHas)))
        << c.what << ": " << run.err.toStdString();
  }
  // The size check speaks the window's words.
  EXPECT_TRUE(Posterctl(cases[0].args).out.contains("Not a valid Poster size (256x512)."));
  EXPECT_FALSE(QDir(posters()).exists() && !QDir(posters()).isEmpty());
  // None of them touched the working bitmap or the remembered picture.
  EXPECT_EQ(Read(app("wfx1.bmp")), "the last good picture");
  EXPECT_EQ(StoredSourcePath(), "");
}

// What the catalogue will show is said on a warning line and the poster is imported; only a
// poster that would have no title at all waits for --yes. A name whose poster path the game
// could not open is refused.
TEST_F(PosterctlTest, TitleWarnings) {
  struct Case {
    QString name;
    QStringList more;
    int exitCode;
    QString errHas;  // empty: no warning at all
    bool written;
  };
  const QString noShownCharacter = QString::fromUtf8("\u65E5\u672C\u306E\u590F");
  const Case cases[] = {
      {"Sunset", {}, 0, "", true},
      {noShownCharacter, {}, 1, "add --yes to import the poster without a title", false},
      {noShownCharacter, {"--yes"}, 0, "would have no title there", true},
      {QString(60, 'L'), {}, 0, "title as \"" + QString(51, 'L') + "\"", true},
      {"Sunset", {"--author", QString(20, 'a')}, 0, "first 16 characters", true},
      {QString(200, 'N'), {"--yes"}, 1, "characters for the name; it has 200", false},
  };
  int slot = 0;
  for (const Case& c : cases) {
    const QString slotText = QString::number(++slot).rightJustified(2, '0');
    const Outcome run = Posterctl(QStringList{"import", "--image", dir.filePath("poster.bmp"),
                                              "--name", c.name, "--slot", slotText} +
                                  c.more);
    const std::string what = (c.name.left(20) + " " + c.more.join(' ')).toStdString();
    EXPECT_EQ(run.exitCode, c.exitCode) << what << ": " << run.err.toStdString();
    if (!c.errHas.isEmpty()) {
      EXPECT_TRUE(run.err.contains(c.errHas)) << what << ": " << run.err.toStdString();
    } else {
      EXPECT_EQ(run.err, "") << what;
    }
    EXPECT_EQ(QFile::exists(posters() + c.name + ".slot" + slotText + ".package"), c.written)
        << what;
  }
  // Without --author, no author is written: the template's blanks stay.
  EXPECT_EQ(Read(posters() + "Sunset.slot01.package").mid(992, 16), QByteArray(16, ' '));
}

// A command that looks at the folder more than once says what it found once.
TEST_F(PosterctlTest, AFolderWarningIsSaidOnce) {
  const QString elsewhere = dir.filePath("Posters elsewhere");
  QDir().mkpath(elsewhere);
  const QStringList base = {"--downloads", elsewhere};
  ASSERT_EQ(Posterctl(base + QStringList{"import", "--yes", "--image", dir.filePath("poster.bmp"),
                                         "--slot", "03"})
                .exitCode,
            0);
  for (const QStringList& command :
       {QStringList{"export", "--slot", "03", dir.filePath("back.png")},
        QStringList{"delete", "--yes", "--slot", "03"}}) {
    const Outcome run = Posterctl(base + command);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.count("is not a Downloads folder"), 1) << run.err.toStdString();
  }
}

TEST_F(PosterctlTest, MissingDownloadsFolderIsNamed) {
  QDir(downloads()).removeRecursively();
  const Outcome run = Posterctl({"import", "--image", dir.filePath("poster.bmp")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(downloads()))) << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(downloads()));
}

// The posters folder given as the Downloads folder stands for the Downloads folder above
// it, so the poster already in the slot is found; a folder that is no Downloads folder is
// used with a warning.
TEST_F(PosterctlTest, DownloadsOptionIsTakenForTheFolderItMeans) {
  Write(posters() + "Old.slot01.package", "old poster");
  Outcome run = Posterctl({"import", "--downloads", posters(), "--yes", "--image",
                           dir.filePath("poster.bmp"), "--name", "New", "--slot", "01"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("posters folder itself")) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("Name : Old")) << run.out.toStdString();
  EXPECT_EQ(QDir(posters()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"New.slot01.package"});

  QDir().mkpath(dir.filePath("Elsewhere"));
  run = Posterctl({"list", "--downloads", dir.filePath("Elsewhere")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.err.contains("warning: ")) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("No posters")) << run.out.toStdString();
}

// Starts posterctl without waiting for it.
std::unique_ptr<QProcess> StartPosterctl(const QString& program, const QString& home,
                                         const QStringList& args) {
  auto process = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/config");
  process->setProcessEnvironment(env);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(program, args);
  return process;
}

// Two imports into one slot at once: the second waits for the first, so the slot ends
// as the two would have left it one after the other: one poster, and nothing else.
TEST_F(PosterctlTest, TwoImportsAtOnceDoNotOverlap) {
  ASSERT_TRUE(velvane::test::SetStandInSteps(app(""), {"sleep 1000", "copy fixture.dds $3"}));
  std::vector<std::unique_ptr<QProcess>> runs;
  for (const char* name : {"First", "Second"}) {
    runs.push_back(StartPosterctl(app("posterctl"), dir.path(),
                                  {"--downloads", downloads(), "import", "--yes", "--image",
                                   dir.filePath("poster.bmp"), "--name", name, "--slot", "03"}));
  }
  for (auto& run : runs) {
    ASSERT_TRUE(run->waitForFinished(-1));
    EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
  }
  const QStringList left = QDir(posters()).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
  EXPECT_TRUE(left[0] == "First.slot03.package" || left[0] == "Second.slot03.package");
  EXPECT_FALSE(QFile::exists(app("velvane-import.lock")));
}

// An import that finds the lock held waits, says so, and changes nothing until it is free.
TEST_F(PosterctlTest, ImportWaitsForTheLockAndSaysSo) {
  QDir().mkpath(posters());
  QLockFile held(posters() + "velvane-import.lock");
  ASSERT_TRUE(held.tryLock(0));
  auto run = StartPosterctl(app("posterctl"), dir.path(),
                            {"--downloads", downloads(), "import", "--image",
                             dir.filePath("poster.bmp"), "--name", "Later", "--slot", "04"});
  // A generous bound, only so that a run that never says so ends the test.
  QByteArray err;
  const QDeadlineTimer patience(std::chrono::minutes(3));
  while (!err.contains("Waiting") && run->state() != QProcess::NotRunning &&
         !patience.hasExpired()) {
    run->waitForReadyRead(1000);
    err += run->readAllStandardError();
  }
  if (!err.contains("Waiting")) run->kill();
  ASSERT_TRUE(err.contains("Another import is under way")) << err.toStdString();
  // The folder this import writes into, not the program's own folder that is locked.
  EXPECT_TRUE(err.contains(QDir::toNativeSeparators(posters()).toUtf8())) << err.toStdString();
  EXPECT_FALSE(err.contains(QDir::toNativeSeparators(app("")).toUtf8())) << err.toStdString();
  EXPECT_FALSE(QFile::exists(app("wfx1.bmp")));
  held.unlock();
  ASSERT_TRUE(run->waitForFinished(-1));
  EXPECT_EQ(run->exitCode(), 0);
  EXPECT_TRUE(QFile::exists(posters() + "Later.slot04.package"));
}

#ifdef Q_OS_UNIX
// Whether process `pid` still runs (a zombie, dead but not yet reaped, does not).
bool Runs(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype after = line.lastIndexOf(')');
  return after > 0 && line.mid(after + 2, 1) != "Z";
}

// A posterctl that is killed takes its converter with it, so nothing goes on writing into
// the working folder after the program the player stopped. (Killing a program outright is
// a matter of this system's signals; on Windows a job object does the same.)
TEST_F(PosterctlTest, KilledPosterctlEndsItsConverter) {
  ASSERT_TRUE(velvane::test::SetStandInSteps(
      app(""), {"pid converter.pid", "sleep 60000", "copy fixture.dds $3"}));
  auto run = StartPosterctl(app("posterctl"), dir.path(),
                            {"--downloads", downloads(), "import", "--image",
                             dir.filePath("poster.bmp"), "--name", "Killed", "--slot", "05"});
  const QDeadlineTimer patience(std::chrono::minutes(2));
  while (Read(app("converter.pid")).isEmpty() && !patience.hasExpired()) QThread::msleep(50);
  const qint64 converter = Read(app("converter.pid")).toLongLong();
  ASSERT_GT(converter, 0);
  ASSERT_TRUE(Runs(converter));
  run->kill();
  ASSERT_TRUE(run->waitForFinished(-1));
  const QDeadlineTimer ending(std::chrono::seconds(30));
  while (Runs(converter) && !ending.hasExpired()) QThread::msleep(50);
  EXPECT_FALSE(Runs(converter));
  EXPECT_FALSE(QFile::exists(posters() + "Killed.slot05.package"));
}
#endif

// A lock left by a program that was killed is taken over, and the working room its import
// left is removed. Files that merely look like an import's temporary files are the player's
// (a backup, an earlier version's leftover): they stay.
TEST_F(PosterctlTest, KilledImportLeavesNothingInTheWay) {
  // A lock as a killed posterctl leaves it: Qt's own lines (host name and more, as this
  // system's QLockFile writes them) under the number of a process that no longer runs.
  QByteArray lockLines;
  {
    QLockFile probe(dir.filePath("probe.lock"));
    ASSERT_TRUE(probe.tryLock(0));
    QFile written(dir.filePath("probe.lock"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    lockLines = written.readAll();
  }
  QList<QByteArray> lines = lockLines.split('\n');
  ASSERT_GE(lines.size(), 3);
  lines[0] = "2147483000";
  lines[1] = "posterctl";
  const QByteArray staleLock = lines.join('\n');
  Write(posters() + "velvane-import.lock", staleLock);
  Write(app("velvane-import-Kill3d/velvane-room.lock"), staleLock);
  Write(app("velvane-import-Kill3d/wfx1.dds"), "x");
  const QStringList kept = {posters() + "Old.slot02.package",
                            posters() + "Old.slot02.package.Ab12Cd",
                            posters() + "Other.slot05.package.backup",
                            app("wfx1.bmp.backup"),
                            app("wfx1.dds.xY7z9Q"),
                            app("templateposternuevo.package.q1W2e3")};
  for (const QString& path : kept) Write(path, "x");

  const Outcome run =
      Posterctl({"import", "--image", dir.filePath("poster.bmp"), "--name", "New", "--slot", "07"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(app("velvane-import-Kill3d")));
  EXPECT_FALSE(QFile::exists(posters() + "velvane-import.lock"));
  for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// A full disk is named as such, with the folder, and leaves no partial poster. The Downloads
// folder becomes a 64 KB memory file system in a namespace of the run's own.
TEST_F(PosterctlTest, FullDiskIsSaidSo) {
  if (QProcess::execute("unshare", {"-r", "-m", "true"}) != 0) {
    GTEST_SKIP() << "no user namespaces to mount a small file system in";
  }
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir.path());
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  process.setProcessEnvironment(env);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(
      "unshare",
      {"-r", "-m", "sh", "-c", "mount -t tmpfs -o size=64k none \"$1\" && shift && exec \"$@\"",
       "sh", downloads(), app("posterctl"), "--downloads", downloads(), "import", "--image",
       dir.filePath("poster.bmp"), "--name", "Big", "--slot", "01"});
  ASSERT_TRUE(process.waitForFinished(-1));
  const QString err = QString::fromUtf8(process.readAllStandardError());
  EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("is full")) << err.toStdString();
  EXPECT_TRUE(err.contains(QDir::toNativeSeparators(posters()).chopped(1))) << err.toStdString();
}

// The working files share a disk with the posters folder (the usual case): they go before the
// poster is written, so a poster that fits once they are gone is imported, and a disk said to
// be full is one that is. The disk is left with 700 KB free beside the application folder.
TEST_F(PosterctlTest, WorkingFilesMakeRoomForThePosterOnTheirDisk) {
  if (QProcess::execute("unshare", {"-r", "-m", "true"}) != 0) {
    GTEST_SKIP() << "no user namespaces to mount a small file system in";
  }
  const QString disk = dir.filePath("disk");
  QDir().mkpath(disk);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir.path());
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  process.setProcessEnvironment(env);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start("unshare",
                {"-r", "-m", "sh", "-c",
                 "disk=$1; mount -t tmpfs -o size=64m none \"$disk\" && cp -a \"$2\" "
                 "\"$disk/app\" && mkdir \"$disk/Downloads\" && used=$(df -k --output=used "
                 "\"$disk\" | tail -n 1) && mount -o remount,size=$((used + 700))k \"$disk\" "
                 "|| exit 99; exec \"$disk/app/posterctl\" --downloads \"$disk/Downloads\" "
                 "import --image \"$3\" --name Big --slot 01",
                 "sh", disk, app(""), dir.filePath("poster.bmp")});
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
