#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "collection/PosterCollection.h"
#include "common/PosterNames.h"

namespace velvane {
namespace {

struct NameCase {
  const char* fileName;
  const char* slot;
  const char* name;
  bool followsScheme = true;
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, TakesTheNameApartFromItsEnd) {
  const NameCase& c = GetParam();
  const QString fileName = QString::fromUtf8(c.fileName);
  EXPECT_EQ(SlotFromFileName(fileName), QString::fromUtf8(c.slot));
  EXPECT_EQ(NameFromFileName(fileName), QString::fromUtf8(c.name));

  // For every name the import writes, an entry made from the file gives the file back.
  if (!c.followsScheme) return;
  const QString entry = SlotListItem(SlotFromFileName(fileName), NameFromFileName(fileName));
  EXPECT_EQ(PosterFileName(NameFromListItem(entry), SlotFromListItem(entry)).toLower(),
            fileName.toLower());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileNameTest,
    ::testing::Values(NameCase{"Sunset.slot03.package", "03", "Sunset"},
                      NameCase{"My.Best.Poster.slot10.package", "10", "My.Best.Poster"},
                      NameCase{".slot07.package", "07", ""},
                      NameCase{"  spaced .slot01.package", "01", "  spaced "},
                      NameCase{"Émile.slot02.package", "02", "Émile"},
                      // Names that do not follow the scheme are taken apart all the same.
                      NameCase{"wallpaper.package", "er", "wa", false},
                      NameCase{"A.slot01.PACKAGE", "01", "A"}));

TEST(PosterNamesTest, ListEntries) {
  EXPECT_EQ(SlotListItem("03", "Sunset"), "Slot-03  Sunset");
  EXPECT_EQ(SlotListItem("07", ""), "Slot-07  ");
  EXPECT_EQ(NameFromListItem("Slot-07  "), "");
  EXPECT_EQ(SlotFromListItem("Slot-03  Sunset"), "03");
  EXPECT_EQ(NameFromListItem("Slot-03   Sunset"), " Sunset");  // three spaces
}

TEST(PosterNamesTest, SwitchingSwapsOnlyTheExtension) {
  EXPECT_EQ(DisabledFileName("Sunset.slot03.package"), "Sunset.slot03.disabled");
  EXPECT_EQ(EnabledFileName("Sunset.slot03.disabled"), "Sunset.slot03.package");
  EXPECT_EQ(DisabledFileName("SUNSET.SLOT03.PACKAGE"), "SUNSET.SLOT03.disabled");
  EXPECT_EQ(DisabledFileName("X.PACKAGE"), "X.disabled");
}

TEST(PosterNamesTest, ShortNamesCannotBeTakenApart) {
  EXPECT_FALSE(CanTakeApart("x.package"));
  EXPECT_FALSE(CanTakeApart("lot01.package"));  // 13 characters
  EXPECT_EQ(SlotFromFileName("x.package"), "");
  EXPECT_EQ(NameFromFileName("lot01.package"), "");
  EXPECT_TRUE(CanTakeApart(".slot07.package"));
}

TEST(PosterNamesTest, PostersFolderUsesThePlatformSeparator) {
  const QString sep = QDir::separator();
  EXPECT_EQ(PostersFolder("D"), "D" + sep + "Velvane Posters" + sep);
}

class ScanTest : public ::testing::Test {
 protected:
  void Put(const QString& name) { test::WriteFile(box.postersFolder() + name, "x"); }
  test::Sandbox box;
};

TEST_F(ScanTest, ListsOrdinaryFilesOfOneKind) {
  for (const char* name : {"Sunset.slot03.package", "A.slot01.PACKAGE", ".slot07.package",
                           "Moon.slot10.disabled", "notes.txt", "x.package"}) {
    Put(QString::fromLatin1(name));
  }
  QDir(box.postersFolder()).mkdir("old.package");

  QStringList enabled = ScanPosters(box.downloadFolder(), PosterKind::Enabled);
  enabled.sort();
  EXPECT_EQ(enabled, QStringList({".slot07.package", "A.slot01.PACKAGE", "Sunset.slot03.package",
                                  "x.package"}));
  EXPECT_EQ(ScanPosters(box.downloadFolder(), PosterKind::Disabled),
            QStringList{"Moon.slot10.disabled"});

  // The manager's list leaves out what cannot be taken apart.
  QStringList entries = PosterListEntries(box.downloadFolder());
  entries.sort();
  EXPECT_EQ(entries, QStringList({"Slot-01  A", "Slot-03  Sunset", "Slot-07  "}));
}

TEST_F(ScanTest, MissingFolderGivesNothing) {
  EXPECT_TRUE(ScanPosters(box.downloadFolder() + "/nowhere", PosterKind::Enabled).isEmpty());
}

TEST_F(ScanTest, CallerMayRenameEachFileAsItGoes) {
  for (int i = 1; i <= 5; ++i) Put(QStringLiteral("P%1.slot0%1.package").arg(i));
  int handed = 0;
  for (const QString& name : ScanPosters(box.downloadFolder(), PosterKind::Enabled)) {
    ++handed;
    ASSERT_TRUE(
        QFile::rename(box.postersFolder() + name, box.postersFolder() + DisabledFileName(name)));
  }
  EXPECT_EQ(handed, 5);
  EXPECT_EQ(ScanPosters(box.downloadFolder(), PosterKind::Disabled).size(), 5);
}

TEST_F(ScanTest, DeleteTouchesOnlyTheListedFile) {
  Put("Sunset.slot03.package");
  Put("Sunset.slot03.disabled");
  Put("Moon.slot10.package");
  EXPECT_TRUE(DeletePosterOfEntry(box.downloadFolder(), "Slot-10  Moon").ok);
  EXPECT_EQ(box.PosterFiles(), QStringList({"Sunset.slot03.disabled", "Sunset.slot03.package"}));

  // Entries that name no listed file, or try to leave the folder, delete nothing.
  test::WriteFile(box.downloadFolder() + "/x.slot01.package", "keep");
  for (const char* entry : {"Slot-10  Moon", "Slot-01  ../x", "Slot-0", "Slot-03  sunset"}) {
    EXPECT_FALSE(DeletePosterOfEntry(box.downloadFolder(), QString::fromLatin1(entry)).ok) << entry;
  }
  EXPECT_EQ(box.PosterFiles(), QStringList({"Sunset.slot03.disabled", "Sunset.slot03.package"}));
  EXPECT_TRUE(QFile::exists(box.downloadFolder() + "/x.slot01.package"));
}

// An entry is made from any enabled file long enough to take apart, whether or not its name
// follows the scheme; deleting the entry deletes the file it was made from, never another.
TEST_F(ScanTest, DeleteRemovesTheFileTheEntryWasMadeFrom) {
  Put("wallpaper.package");  // the entry "Slot-er  wa"
  Put("A.slot01.PACKAGE");   // the entry "Slot-01  A"
  Put("Keep.slot01.package");
  for (const char* entry : {"Slot-er  wa", "Slot-01  A"}) {
    const platform::FileResult deleted =
        DeletePosterOfEntry(box.downloadFolder(), QString::fromLatin1(entry));
    EXPECT_TRUE(deleted.ok) << entry << ": " << deleted.error.toStdString();
  }
  EXPECT_EQ(box.PosterFiles(), QStringList{"Keep.slot01.package"});
  // Gone now: said so, and nothing else is touched.
  EXPECT_FALSE(DeletePosterOfEntry(box.downloadFolder(), "Slot-er  wa").ok);
  EXPECT_EQ(box.PosterFiles(), QStringList{"Keep.slot01.package"});
}

// Two files that give the same entry: the window names the file of the row the player chose.
TEST_F(ScanTest, DeleteByFileNameTellsEqualEntriesApart) {
  Put("A.slot01.package");
  Put("A.slot01.PACKAGE");
  if (box.PosterFiles().size() != 2) GTEST_SKIP() << "file names ignore letter case here";
  EXPECT_TRUE(DeletePosterOfEntry(box.downloadFolder(), "Slot-01  A", "A.slot01.PACKAGE").ok);
  EXPECT_EQ(box.PosterFiles(), QStringList{"A.slot01.package"});
  EXPECT_FALSE(DeletePosterOfEntry(box.downloadFolder(), "Slot-02  A", "A.slot01.package").ok);
  EXPECT_EQ(box.PosterFiles(), QStringList{"A.slot01.package"});
}

TEST(RefusedFileNameTest, RefusesWhatWindowsRefusesOrWhatLeavesTheFolder) {
  for (const char* name :
       {"a/b.slot01.package", "a\\b.slot01.package", "..\\..\\x.slot01.package",
        "a:b.slot01.package", "a*.slot01.package", "a?.slot01.package", "\"a\".slot01.package",
        "<a>.slot01.package", "a|b.slot01.package", "tab\t.slot01.package", "CON.slot01.package",
        "nul.slot01.package", "com1.slot01.package", "LPT9.slot01.package", "Sunset.", "Sunset "}) {
    EXPECT_FALSE(RefusedFileNameReason(QString::fromLatin1(name)).isEmpty()) << name;
  }
  for (const char* name : {"Sunset.slot01.package", ".slot01.package", "CONSOLE.slot01.package",
                           "My.Best. Poster.slot01.package", "COM0.slot01.package"}) {
    EXPECT_TRUE(RefusedFileNameReason(QString::fromLatin1(name)).isEmpty()) << name;
  }
}

}  // namespace
}  // namespace velvane
