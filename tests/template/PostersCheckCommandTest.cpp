// posterctl check: the posters folder looked over as the game will load it, run as the
// player runs it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "NoteResources.h"
#include "package/PackageFormat.h"
#include "package/SharedCopy.h"
#include "package/TemplateLayout.h"
#include "package/TemplatePatch.h"

namespace velvane::notefixture {
namespace {

// exitCode stays -1 when posterctl did not finish within the wait.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// In English, also for a player whose own settings name another language. `config`: the
// settings folder the run reads (XDG_CONFIG_HOME), when given.
Outcome Check(const QString& downloads, const QString& config = {}) {
  QProcess process;
  if (!config.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process.setProcessEnvironment(env);
  }
  process.start(QStringLiteral(POSTERCTL_PATH),
                {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--downloads"),
                 downloads, QStringLiteral("check")});
  Outcome run;
  // A full folder check is given 60 seconds.
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitCode();
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// Builds a poster of the given slot, written with two digits, so 7 becomes "07". The picture is a
// file of the smallest size the layout names, filled with one byte value, and every other patch
// value keeps its default.
QByteArray Poster(const QByteArray& templateBytes, int slot) {
  QByteArray bytes = templateBytes;
  PatchValues values;
  values.slot = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
  PatchTemplate(bytes, QByteArray(layout::kMinTextureFileSize, '\x44'), values);
  return bytes;
}

class PostersFolder : public ::testing::Test {
 protected:
  // Posters go into "Velvane Posters" inside the temporary downloads folder. Other downloads are
  // written by the tests themselves.
  void SetUp() override {
    ASSERT_TRUE(QDir(downloads_.path()).mkdir(QStringLiteral("Velvane Posters")));
  }
  void Put(const QString& name, const QByteArray& bytes) {
    QFile file(downloads_.filePath(QStringLiteral("Velvane Posters/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir downloads_;
  // Declared after downloads_, so it is built after it. Each test gets a fresh template made from
  // the note's slot-01 resources.
  const QByteArray template_ = PackageOf(NoteSlot01Resources());
};

TEST_F(PostersFolder, NinePostersOnAndOneOffHaveNothingWrong) {
  // Writes "Picture 1.slot01.package" through "Picture 9.slot09.package". The second arg pads the
  // slot to two digits.
  for (int slot = 1; slot <= 9; ++slot) {
    Put(QStringLiteral("Picture %1.slot%2.package").arg(slot).arg(slot, 2, 10, QLatin1Char('0')),
        Poster(template_, slot));
  }
  // A ".disabled" file counts as switched off. With the lock file present as well, the run must
  // still find nothing wrong and exit 0.
  Put(QStringLiteral("Old.slot10.disabled"), Poster(template_, 10));
  Put(QStringLiteral("velvane-import.lock"), "4242\nposterctl\n\n");  // an import under way
  const Outcome run = Check(downloads_.path());
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QLatin1String("9 enabled poster(s), 1 switched off; nothing wrong")))
      << run.out.toStdString();
}

// Each file provokes one of the expected lines. City.slot02 and Off.slot06 have nothing wrong and
// must not be named.
TEST_F(PostersFolder, SaysWhatIsWrongOneLineEach) {
  Put(QStringLiteral("Sunset.slot01.package"), Poster(template_, 1));
  // Two enabled slot-01 posters carry the same GUID and the same six scenegraph keys: CRES, SHPE,
  // GMND, GMDC, TXMT and TXTR.
  Put(QStringLiteral("Beach.slot01.package"), Poster(template_, 1));
  Put(QStringLiteral("City.slot02.package"), Poster(template_, 2));
  // Built for slot 08 but named for slot 07, so its GUID 0xEC15B608 disagrees with its name.
  Put(QStringLiteral("Misnamed.slot07.package"), Poster(template_, 8));
  // Posters made from the five-resource template keep the same TXMT and TXTR keys in every slot,
  // hence the 2 shared keys between Old and Older.
  const QByteArray old = PackageOf(FiveResourceResources());
  Put(QStringLiteral("Old.slot03.package"), Poster(old, 3));
  Put(QStringLiteral("Older.slot04.package"), Poster(old, 4));
  QVector<templategen::ResourceSpec> broken = NoteSlot01Resources();
  // Drops the CRES, so the model-name list names a resource node that the package lacks.
  for (int i = 0; i < broken.size(); ++i) {
    if (broken[i].type == dbpf::kTypeCres) broken.remove(i);
  }
  Put(QStringLiteral("Broken.slot05.package"), Poster(PackageOf(broken), 5));
  Put(QStringLiteral("wallpaper.package"), QByteArray("not a package"));
  Put(QStringLiteral("Off.slot06.disabled"), Poster(template_, 6));
  // This switched-off poster and the enabled Older.slot04 both occupy slot 04.
  Put(QStringLiteral("Gone.slot04.disabled"), Poster(template_, 4));

  const Outcome run = Check(downloads_.path());
  // Printed so that a failing run shows the whole report.
  std::cout << run.out.toStdString();
  EXPECT_EQ(run.exitCode, 1);
  const QStringList expected = {
      "Slot 01 holds 2 enabled posters: Beach.slot01.package, Sunset.slot01.package; the game "
      "loads them all, so one GUID is there twice. Delete the one you do not want",
      "Slot 04 holds a poster switched on and one switched off: Older.slot04.package, "
      "Gone.slot04.disabled;",
      "Beach.slot01.package and Sunset.slot01.package share 6 scenegraph key(s)",
      "Misnamed.slot07.package is named for slot 07 but carries the GUID of slot 08 "
      "(0xEC15B608).",
      "Old.slot03.package and Older.slot04.package share 2 scenegraph key(s) (TXMT "
      "0x1C050000/0xFF3647A1/0x82D45B6A, TXTR 0x1C050000/0xFF00DFDF/0xD0520F45)",
      "Old.slot03.package has no model (no STR# 0x85)",
      "Broken.slot05.package fails the check: The model-name list (STR# 0x85) names the "
      "resource node ##0x1c050000!velvaneposter05_cres, but the package holds no CRES",
      "wallpaper.package does not follow the naming scheme <name>.slotNN.package",
      "wallpaper.package fails the check: The file is not a game package",
  };
  for (const QString& line : expected) {
    EXPECT_TRUE(run.out.contains(line)) << line.toStdString();
  }
  EXPECT_FALSE(run.out.contains(QLatin1String("City.slot02.package"))) << "a good poster named";
  EXPECT_FALSE(run.out.contains(QLatin1String("Off.slot06"))) << "a switched-off poster named";
  // Enabled: Sunset, Beach, City, Misnamed, Old, Older, Broken and wallpaper, 8 in all. Switched
  // off: Off and Gone.
  EXPECT_TRUE(run.out.contains(QLatin1String("8 enabled poster(s), 2 switched off;")));
}

// Packages elsewhere in the Downloads folder, subfolders too, are compared with our posters:
// a copy of someone's slot poster is named with what to do, a shared copy beside the slot it
// was made from is not.
TEST_F(PostersFolder, NamesOtherPackagesThatCollideWithOurs) {
  Put(QStringLiteral("Sunset.slot03.package"), Poster(template_, 3));
  Put(QStringLiteral("Dune.slot05.package"), Poster(template_, 5));
  const QDir downloads(downloads_.path());
  auto putInDownloads = [&](const QString& name, const QByteArray& bytes) {
    // Creates subfolders such as "From Anna" before writing into them.
    QDir().mkpath(QFileInfo(downloads.filePath(name)).absolutePath());
    QFile file(downloads.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // A slot-03 poster in a subfolder collides with the enabled Sunset.slot03. Lake, at slot 07,
  // meets no poster of ours, so its message speaks of future imports.
  putInDownloads(QStringLiteral("From Anna/Beach.slot03.package"), Poster(template_, 3));
  putInDownloads(QStringLiteral("Lake.slot07.package"), Poster(template_, 7));
  // A shared copy made from a slot-05 poster. It sits beside Dune.slot05 and must not be named.
  const Result<SharedCopy> shared = MakeSharedCopy(Poster(template_, 5), 42);
  ASSERT_TRUE(shared.error().isEmpty());
  putInDownloads(QStringLiteral("Dune shared.package"), shared->bytes);
  // Another object (its own GUID) that took slot 03's model and picture along.
  QByteArray borrowed = Poster(template_, 3);
  // Overwrites the 4-byte GUID at the slot identity field with 0x12345678 in little-endian order,
  // so only the scenegraph keys still tie it to slot 03.
  borrowed.replace(layout::kSlotIdentity.offset, 4, QByteArray("\x78\x56\x34\x12", 4));
  putInDownloads(QStringLiteral("borrowed.package"), borrowed);
  // Outside the posters folder a file that is not a package goes unreported, unlike the
  // wallpaper.package of the previous test.
  putInDownloads(QStringLiteral("wallpaper.package"), QByteArray("not a package"));

  const Outcome run = Check(downloads_.path());
  EXPECT_EQ(run.exitCode, 1);
  // The report shows paths with the platform's separators, which is a backslash on Windows.
  const QString anna = QDir::toNativeSeparators(QStringLiteral("From Anna/Beach.slot03.package"));
  const QStringList expected = {
      anna +
          " is a copy of someone's slot 03 poster: it carries slot 03's GUID and names, so it "
          "collides with Sunset.slot03.package (the game keeps only one of them). Ask its "
          "maker for a shared copy (posterctl share), or make it a poster of your own: "
          "posterctl export \"" +
          anna + "\" picture.png",
      "borrowed.package shares 6 scenegraph key(s) with your poster Sunset.slot03.package",
      "Lake.slot07.package is a copy of someone's slot 07 poster: it carries slot 07's GUID and "
      "names, so it collides with any poster you import into slot 07",
  };
  for (const QString& line : expected) {
    EXPECT_TRUE(run.out.contains(line)) << line.toStdString() << "\n" << run.out.toStdString();
  }
  EXPECT_FALSE(run.out.contains(QLatin1String("Dune shared"))) << run.out.toStdString();
  EXPECT_FALSE(run.out.contains(QLatin1String("wallpaper"))) << run.out.toStdString();
}

// A switch or an import that a kill left half done is named, with how to mend it.
TEST_F(PostersFolder, SaysWhatAKillLeftHalfDone) {
  Put(QStringLiteral("A.slot01.package"), Poster(template_, 1));
  Put(QStringLiteral("B.slot02.disabled"), Poster(template_, 2));
  // A journal file in the posters folder marks a switch or import that was cut short.
  Put(QStringLiteral("velvane-import.journal"), "{}");
  QTemporaryDir config;
  QDir().mkpath(config.filePath(QStringLiteral("KELDORWICK")));
  // The settings file is found under the given XDG_CONFIG_HOME. posterctl reads from it that
  // posters are switched off, while A.slot01.package is enabled; that is the "1 poster(s) are on"
  // of the message.
  QFile ini(config.filePath(QStringLiteral("KELDORWICK/KELDORWICK.ini")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[OPTION]\nCHECK=0\n[VELVANE]\nCHECKFOLDER=" + downloads_.path().toUtf8() + "\n");
  ini.close();

  const Outcome run = Check(downloads_.path(), config.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.contains(
      QLatin1String("A change to the posters was cut short (velvane-import.journal is there)")))
      << run.out.toStdString();
#ifndef _WIN32
  // The stored state is read from the file given above; on Windows it is in the registry.
  EXPECT_TRUE(run.out.contains(
      QLatin1String("The posters are switched off, but 1 poster(s) are on. Run posterctl disable")))
      << run.out.toStdString();
#endif
}

}  // namespace
}  // namespace velvane::notefixture
