#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestSupport.h"
#include "collection/CutShortWork.h"
#include "collection/PostersJournal.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

const char kDigest[] = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

QByteArray ImportJournal(const QString& poster, const QString& temporary,
                         const QStringList& replaces, const QString& slot = "03") {
  PostersJournal j;
  j.slot = slot;
  j.poster = poster;
  j.temporary = temporary;
  j.sha256 = kDigest;
  j.replaces = replaces;
  return JournalText(j);
}

// A start acts on the names a journal holds, and anyone can edit it: only names of the
// posters folder that the change could have made are taken.
TEST(PostersJournalTest, NamesOutsideWhatAnImportMakesAreRefused) {
  const QString ok = "Sunset.slot03.package";
  const QString tmp = ok + ".velvane-Ab12Cd.tmp";
  EXPECT_TRUE(ParseJournal(ImportJournal(ok, tmp, {"Old.slot03.package"})).journal);
  const QByteArray crafted[] = {
      ImportJournal(ok, tmp, {"../../Documents/letter.slot03.package"}),
      ImportJournal(ok, tmp, {"..\\letter.slot03.package"}),
      ImportJournal(ok, tmp, {"Other.slot04.package"}),  // another slot's poster
      ImportJournal(ok, tmp, {"notes.txt"}),
      ImportJournal(ok, "notes.txt", {}),  // not our temporary name
      ImportJournal(ok, ok + ".velvane-Ab12Cd.tmp/../x", {}),
      ImportJournal("../Sunset.slot03.package", "../Sunset.slot03.package.velvane-Ab12Cd.tmp", {}),
      ImportJournal(ok, tmp, {}, "04"),
      "{\"action\": \"switch\", \"to\": \"off\", \"files\": [\"../x.package\"]}",
      "{\"action\": \"switch\", \"to\": \"off\", \"files\": [\"x.disabled\"]}",
      "{\"action\": \"delete everything\"}",
      "{\"action\": \"imp",
  };
  for (const QByteArray& text : crafted) {
    const JournalFound found = ParseJournal(text);
    EXPECT_TRUE(found.damaged && !found.journal) << text.toStdString();
  }
}

// A journal that reads as damaged is removed and nothing it names is touched.
TEST(PostersJournalTest, ADamagedJournalChangesNothing) {
  test::Sandbox box;
  test::WriteFile(box.postersFolder() + "Old.slot03.package", "old");
  test::WriteFile(box.downloadFolder() + "/letter.slot03.package", "the player's");
  test::WriteFile(box.postersFolder() + PostersJournal::kFileName,
                  ImportJournal("Sunset.slot03.package", "Sunset.slot03.package.velvane-Ab12Cd.tmp",
                                {"Old.slot03.package", "../letter.slot03.package"}));
  SettingsStore settings(QDir(box.appFolder()).filePath("../settings"));
  EXPECT_FALSE(FinishCutShortWork(box.downloadFolder(), settings).isEmpty());
  EXPECT_EQ(box.PosterFiles(), QStringList{"Old.slot03.package"});
  EXPECT_TRUE(QFile::exists(box.downloadFolder() + "/letter.slot03.package"));
}

}  // namespace
}  // namespace velvane
