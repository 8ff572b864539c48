/*
 * Tests the poster file-name scheme, in which a name and a slot form "Name.slotNN" with a
 * ".package" (on) or ".disabled" (off) extension, and the "Slot-NN  name" list entries made from
 * it. The tests go from reading and making names, through folder scans that list posters by kind
 * or by scheme, to deletion. Deletion is given an entry or a manager entry and must remove only a
 * file that the scan would list under that entry. Scan tests work in a Sandbox so that every case
 * starts from an empty posters folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "NamingSchemeCases.h"
#include "TestSupport.h"
#include "collection/FileNameRules.h"
#include "collection/ManagerEntryText.h"
#include "collection/PosterCollection.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersFolderScan.h"

namespace velvane {
namespace {

// Runs once for each row of test::NamingCases, the shared table of file names and whether they
// follow the scheme.
class FileNameTest : public ::testing::TestWithParam<test::NamingCase> {};

TEST_P(FileNameTest, ReadsTheSchemeAndNothingElse) {
  const test::NamingCase& c = GetParam();
  const auto poster = ReadPosterFileName(c.file());
  // A name that does not follow the scheme must give nothing, and the test stops here for it.
  ASSERT_EQ(poster.has_value(), c.follows());
  if (!poster) return;
  EXPECT_EQ(poster->slot, QString::fromUtf8(c.slot));
  EXPECT_EQ(poster->name, QString::fromUtf8(c.name));
  EXPECT_EQ(poster->enabled, c.enabled);

  // A list entry made from the file leads back to the file.
  const QString entry = SlotListItem(poster->slot, poster->name);
  // An entry does not say whether the poster is on or off, so a disabled file's entry is expected
  // to lead to its enabled name.
  const QString enabledName = c.enabled ? c.file() : EnabledFileName(c.file());
  // Compared without letter case, so a file such as "A.slot01.PACKAGE" still matches the name
  // PosterFileName rebuilds.
  EXPECT_EQ(PosterFileName(NameFromListItem(entry), SlotFromListItem(entry)).toLower(),
            enabledName.toLower());
}

INSTANTIATE_TEST_SUITE_P(Table, FileNameTest, ::testing::ValuesIn(test::NamingCases()));

TEST(PosterNamesTest, ListEntries) {
  EXPECT_EQ(SlotListItem("03", "Sunset"), "Slot-03  Sunset");
  EXPECT_EQ(SlotListItem("07", ""), "Slot-07  ");
  EXPECT_EQ(NameFromListItem("Slot-07  "), "");
  EXPECT_EQ(SlotFromListItem("Slot-03  Sunset"), "03");
  // Exactly two spaces separate slot and name, and a third space stays part of the name.
  EXPECT_EQ(NameFromListItem("Slot-03   Sunset"), " Sunset");  // three spaces
}

TEST(PosterNamesTest, SwitchingSwapsOnlyTheExtension) {
  EXPECT_EQ(DisabledFileName("Sunset.slot03.package"), "Sunset.slot03.disabled");
  EXPECT_EQ(EnabledFileName("Sunset.slot03.disabled"), "Sunset.slot03.package");
  // Upper-case ".PACKAGE" is recognised, and only the extension is replaced, by lower-case
  // ".disabled"; the rest keeps its case.
  EXPECT_EQ(DisabledFileName("SUNSET.SLOT03.PACKAGE"), "SUNSET.SLOT03.disabled");
  EXPECT_EQ(DisabledFileName("X.PACKAGE"), "X.disabled");
}

TEST(PosterNamesTest, PostersFolderUsesThePlatformSeparator) {
  const QString sep = QDir::separator();
  // The folder name ends with a separator, so callers append file names directly.
  EXPECT_EQ(PostersFolder("D"), "D" + sep + "Velvane Posters" + sep);
}

class ScanTest : public ::testing::Test {
 protected:
  // Writes a one-byte file into the sandbox's posters folder.
  void Put(const QString& name) { test::WriteFile(box.postersFolder() + name, "x"); }
  test::Sandbox box;
};

TEST_F(ScanTest, ListsOrdinaryFilesOfOneKind) {
  // ScanPosters sorts by extension alone, ignoring its case, and does not check the scheme:
  // "x.package" and the dot-file ".slot07.package" are listed, while "notes.txt" is not.
  for (const char* name : {"Sunset.slot03.package", "A.slot01.PACKAGE", ".slot07.package",
                           "Moon.slot10.disabled", "notes.txt", "x.package"}) {
    Put(QString::fromLatin1(name));
  }
  // A folder with a poster-like name must not be listed, because only ordinary files count.
  QDir(box.postersFolder()).mkdir("old.package");

  QStringList enabled = ScanPosters(box.downloadFolder(), PosterKind::Enabled);
  enabled.sort();
  EXPECT_EQ(enabled, QStringList({".slot07.package", "A.slot01.PACKAGE", "Sunset.slot03.package",
                                  "x.package"}));
  EXPECT_EQ(ScanPosters(box.downloadFolder(), PosterKind::Disabled),
            QStringList{"Moon.slot10.disabled"});
}

// The manager's list and the slot box show the files named by the scheme, and nothing else.
TEST_F(ScanTest, ListsOnlyFilesNamedByTheScheme) {
  QStringList expectedEntries, expectedSlotTexts, expectedFiles;
  for (const test::NamingCase& c : test::NamingCases()) {
    // Names that Windows cannot create are skipped, so the test writes the same files on every
    // platform.
    if (!RefusedFileNameReason(c.file()).isEmpty()) continue;  // Windows cannot make it
    Put(c.file());
    // Names outside the scheme are still written, to prove that the three lists leave them out.
    if (!c.follows()) continue;
    expectedSlotTexts << QString::fromUtf8(c.slot) + ' ' + QString::fromUtf8(c.name);
    expectedFiles << c.file();
    // Only enabled posters become list entries, while ScanPosterFiles and ManagerEntries below
    // report both kinds.
    if (c.enabled) expectedEntries << SlotListItem(c.slot, QString::fromUtf8(c.name));
  }
  QStringList entries = PosterListEntries(box.downloadFolder());
  QStringList slotTexts;
  for (const PosterFile& file : ScanPosterFiles(box.downloadFolder())) {
    slotTexts << file.slot + ' ' + file.name;
  }
  QStringList managerFiles;  // the manager lists switched-off posters too
  for (const PosterEntry& entry : ManagerEntries(box.downloadFolder())) {
    managerFiles << entry.fileName;
  }
  // Each list is sorted before comparing, because the tests do not rely on any scan order.
  for (QStringList* list :
       {&entries, &slotTexts, &managerFiles, &expectedEntries, &expectedSlotTexts, &expectedFiles})
    list->sort();
  EXPECT_EQ(entries, expectedEntries);
  EXPECT_EQ(slotTexts, expectedSlotTexts);
  EXPECT_EQ(managerFiles, expectedFiles);
}

TEST_F(ScanTest, MissingFolderGivesNothing) {
  // A folder that does not exist yields an empty list, not a failure.
  EXPECT_TRUE(ScanPosters(box.downloadFolder() + "/nowhere", PosterKind::Enabled).isEmpty());
}

TEST_F(ScanTest, CallerMayRenameEachFileAsItGoes) {
  for (int i = 1; i <= 5; ++i) Put(QStringLiteral("P%1.slot0%1.package").arg(i));
  int handed = 0;
  // The scan is a finished QStringList, so renaming each file as it is handed out neither skips
  // nor repeats one: five are handed, and five disabled files remain.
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
  // The entry "Slot-10  Moon" removes only Moon.slot10.package; both Sunset files stay.
  EXPECT_TRUE(DeletePosterOfEntry(box.downloadFolder(), "Slot-10  Moon").ok());
  EXPECT_EQ(box.PosterFiles(), QStringList({"Sunset.slot03.disabled", "Sunset.slot03.package"}));

  // Entries that name no listed file, or try to leave the folder, delete nothing.
  test::WriteFile(box.downloadFolder() + "/x.slot01.package", "keep");
  // These are refused: an entry whose file is already gone, a name climbing out with "..", a
  // malformed entry, and a name differing only in letter case from the existing Sunset.
  for (const char* entry : {"Slot-10  Moon", "Slot-01  ../x", "Slot-0", "Slot-03  sunset"}) {
    EXPECT_FALSE(DeletePosterOfEntry(box.downloadFolder(), QString::fromLatin1(entry)).ok())
        << entry;
  }
  EXPECT_EQ(box.PosterFiles(), QStringList({"Sunset.slot03.disabled", "Sunset.slot03.package"}));
  EXPECT_TRUE(QFile::exists(box.downloadFolder() + "/x.slot01.package"));
}

// A file not named by the scheme gives no entry, so no entry deletes it.
TEST_F(ScanTest, DeleteNeverTouchesFilesOutsideTheScheme) {
  Put("wallpaper.package");
  Put("My.Poster03.package");
  Put("A.slot01.PACKAGE");  // the entry "Slot-01  A"
  // Entries that would point at the two names outside the scheme are refused.
  for (const char* entry : {"Slot-er  wa", "Slot-03  My.P"}) {
    EXPECT_FALSE(DeletePosterOfEntry(box.downloadFolder(), QString::fromLatin1(entry)).ok())
        << entry;
  }
  // The upper-case ".PACKAGE" file is found and deleted through its ordinary entry.
  EXPECT_TRUE(DeletePosterOfEntry(box.downloadFolder(), "Slot-01  A").ok());
  EXPECT_EQ(box.PosterFiles(), QStringList({"My.Poster03.package", "wallpaper.package"}));
}

// The manager deletes the file of the entry it showed, switched off or on, and nothing once
// the folder no longer lists that file under that entry.
TEST_F(ScanTest, ManagerDeletesOnlyTheFileItListed) {
  Put("Moon.slot10.disabled");
  Put("Moon.slot10.package");
  Put("x.package");
  const QList<PosterEntry> listed = ManagerEntries(box.downloadFolder());
  // x.package is outside the scheme, so only the two Moon files are listed; the test expects the
  // switched-off one second, with " (off)" added to its text.
  ASSERT_EQ(listed.size(), 2);
  const PosterEntry off = listed[1];
  ASSERT_EQ(off.fileName, "Moon.slot10.disabled");
  EXPECT_EQ(off.text, "Slot-10  Moon (off)");

  PosterEntry renamed = off;  // the entry's file switched on meanwhile
  renamed.fileName = "Moon.slot10.package";
  PosterEntry unlisted = off;
  unlisted.fileName = "x.package";
  PosterEntry outside = off;
  outside.fileName = "../Moon.slot10.disabled";
  // A file of the same name in Downloads is the bait for the "../" entry and must survive.
  test::WriteFile(box.downloadFolder() + "/Moon.slot10.disabled", "keep");
  // Each stale copy keeps the shown entry but names a file the folder no longer lists under it, or
  // one outside the folder; every delete must fail and touch nothing.
  for (const PosterEntry& stale : {renamed, unlisted, outside}) {
    EXPECT_FALSE(DeleteManagerEntry(box.downloadFolder(), stale).ok())
        << qPrintable(stale.fileName);
  }
  EXPECT_EQ(box.PosterFiles(),
            QStringList({"Moon.slot10.disabled", "Moon.slot10.package", "x.package"}));
  EXPECT_TRUE(QFile::exists(box.downloadFolder() + "/Moon.slot10.disabled"));

  EXPECT_TRUE(DeleteManagerEntry(box.downloadFolder(), off).ok());
  EXPECT_EQ(box.PosterFiles(), QStringList({"Moon.slot10.package", "x.package"}));
  // Once the file is gone, the same entry deletes nothing and reports failure.
  EXPECT_FALSE(DeleteManagerEntry(box.downloadFolder(), off).ok());  // gone already
}

// Two files that give the same entry: the window names the file of the row the player chose.
TEST_F(ScanTest, DeleteByFileNameTellsEqualEntriesApart) {
  Put("A.slot01.package");
  Put("A.slot01.PACKAGE");
  // On a file system that ignores letter case, the two Puts make one file, so the case cannot be
  // set up.
  if (box.PosterFiles().size() != 2) GTEST_SKIP() << "file names ignore letter case here";
  // With the file name given, the exact file is deleted even though both files give the same
  // entry.
  EXPECT_TRUE(DeletePosterOfEntry(box.downloadFolder(), "Slot-01  A", "A.slot01.PACKAGE").ok());
  EXPECT_EQ(box.PosterFiles(), QStringList{"A.slot01.package"});
  // The file exists, but the entry's slot 02 does not match its slot01, so nothing is deleted.
  EXPECT_FALSE(DeletePosterOfEntry(box.downloadFolder(), "Slot-02  A", "A.slot01.package").ok());
  EXPECT_EQ(box.PosterFiles(), QStringList{"A.slot01.package"});
}

TEST(RefusedFileNameTest, RefusesWhatWindowsRefusesOrWhatLeavesTheFolder) {
  // Refused: path separators, characters Windows reserves, a control character, device names such
  // as CON, nul, com1 and LPT9 in any case, and a trailing dot or space.
  for (const char* name :
       {"a/b.slot01.package", "a\\b.slot01.package", "..\\..\\x.slot01.package",
        "a:b.slot01.package", "a*.slot01.package", "a?.slot01.package", "\"a\".slot01.package",
        "<a>.slot01.package", "a|b.slot01.package", "tab\t.slot01.package", "CON.slot01.package",
        "nul.slot01.package", "com1.slot01.package", "LPT9.slot01.package", "Sunset.", "Sunset "}) {
    EXPECT_FALSE(RefusedFileNameReason(QString::fromLatin1(name)).isEmpty()) << name;
  }
  // Accepted: a name that only begins with a device name (CONSOLE), COM0, dots and spaces inside
  // the name, and an empty name before ".slot".
  for (const char* name : {"Sunset.slot01.package", ".slot01.package", "CONSOLE.slot01.package",
                           "My.Best. Poster.slot01.package", "COM0.slot01.package"}) {
    EXPECT_TRUE(RefusedFileNameReason(QString::fromLatin1(name)).isEmpty()) << name;
  }
}

}  // namespace
}  // namespace velvane
