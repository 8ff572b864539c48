// The game's cache of catalogue pictures: the key a poster's picture is cached under, and the
// rewrite that takes exactly that picture out, in a game folder laid out as the game lays it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "NoteResources.h"
#include "collection/CatalogueRefresh.h"
#include "package/CatalogueCache.h"
#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/TemplateLayout.h"
#include "package/TemplatePatch.h"

namespace velvane::notefixture {
namespace {

using templategen::ResourceSpec;

// Worked out apart from the code (a script of the two CRCs): the group of a local object
// loaded from "Sunset.slot03.package" is CRC-24("sunset.slot03") | 0x7F000000 = 0x7FAFA43F
// (2142217279), and the picture of slot 03's model is CRC-32 of
// "2142217279##0x1c050000!velvaneposter03", or of "2142217279velvaneposter03" without the
// group prefix.
constexpr quint32 kSunsetGroup = 0x7FAFA43F;
constexpr quint32 kSunsetAsWritten = 0x2124C85C;
constexpr quint32 kSunsetBare = 0x22E4FDD3;
// A game object's picture (the group and model name of a real cache entry).
constexpr quint32 kTrashcan = 0xD126EF9C;

QByteArray SlotPoster(int slot) {
  QByteArray bytes = PackageOf(NoteSlot01Resources());
  PatchValues values;
  values.slot = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
  PatchTemplate(bytes, QByteArray(layout::kMinTextureFileSize, '\x44'), values);
  return bytes;
}

ResourceSpec Picture(quint32 instance, quint32 high, const QByteArray& bytes) {
  return {QStringLiteral("picture"),
          thumbnails::kTypeBuyThumbnail,
          dbpf::kGroupLocal,
          instance,
          high,
          -1,
          bytes};
}

// A few entries, two of them this poster's (under either high half of the key), one a game
// object's, one another kind of resource that happens to carry the poster's instance.
QByteArray FixtureCache() {
  return PackageOf({Picture(kTrashcan, 0x7F8905AA, "trashcan picture"),
                    Picture(kSunsetAsWritten, kSunsetGroup, "sunset picture, keyed as written"),
                    {QStringLiteral("other"), dbpf::kTypeStr, dbpf::kGroupLocal, kSunsetAsWritten,
                     0, -1, "not a picture"},
                    Picture(kSunsetBare, 0, "sunset picture, keyed bare")});
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

GameWatch NoGame() {
  return {[] { return QString(); }, [](const QString&) { return false; }};
}

TEST(CatalogueKeys, APostersKeyIsMadeOfItsFileNameAndModel) {
  const QByteArray poster = SlotPoster(3);
  const Result<QSet<quint32>> keys = CatalogueThumbnailKeys(poster, {"Sunset.slot03.package"});
  ASSERT_TRUE(keys.error().isEmpty()) << keys.error().toStdString();
  EXPECT_EQ(LocalGroupOfFile("Sunset.slot03.package"), kSunsetGroup);
  EXPECT_TRUE(keys->contains(kSunsetAsWritten));
  EXPECT_TRUE(keys->contains(kSunsetBare));

  // The game hashes the name in lower case; a switched-off poster was loaded as ".package".
  EXPECT_EQ(CatalogueThumbnailKeys(poster, {"SUNSET.Slot03.disabled"}).value(), *keys);
  // Another name, or another slot's model, is another key.
  EXPECT_FALSE(CatalogueThumbnailKeys(poster, {"Dune.slot03.package"}).value().intersects(*keys));
  EXPECT_FALSE(
      CatalogueThumbnailKeys(SlotPoster(4), {"Sunset.slot03.package"}).value().intersects(*keys));
  // Without a model there is nothing to make the key of.
  EXPECT_FALSE(CatalogueThumbnailKeys(PackageOf(FiveResourceResources()), {"A.slot01.package"})
                   .error()
                   .isEmpty());
}

class GameFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(downloads()));
    Write(cache(), FixtureCache());
    // Another copy of the game, with a cache of its own, beside this one.
    Write(dir_.filePath("The Sims 2 Ultimate Collection/Thumbnails/ObjectThumbnails.package"),
          FixtureCache());
  }
  QString downloads() const { return dir_.filePath("The Sims 2/Downloads"); }
  QString cache() const { return dir_.filePath("The Sims 2/Thumbnails/ObjectThumbnails.package"); }
  QString backup() const { return cache() + ".bak"; }
  QString otherCache() const {
    return dir_.filePath("The Sims 2 Ultimate Collection/Thumbnails/ObjectThumbnails.package");
  }
  Result<CatalogueRefresh> Refresh(const GameWatch& watch,
                                   const QByteArray& poster = SlotPoster(3)) {
    return RemoveCataloguePictures(downloads(), {{poster, {"Sunset.slot03.package"}}}, watch);
  }
  QTemporaryDir dir_;
};

TEST_F(GameFolders, AReplaceTakesOutExactlyThePostersPictures) {
  EXPECT_EQ(CatalogueCacheOf(downloads()), cache());
  const Result<CatalogueRefresh> refresh = Refresh(NoGame());
  ASSERT_TRUE(refresh) << refresh.error().toStdString();
  ASSERT_EQ(refresh->outcome, RefreshOutcome::Removed) << refresh->message.toStdString();
  EXPECT_EQ(refresh->removed, 2);
  EXPECT_EQ(Read(backup()), FixtureCache());
  EXPECT_EQ(Read(otherCache()), FixtureCache());

  const QByteArray after = Read(cache());
  const Result<PackageIndex> read = ReadPackageIndex(after);
  ASSERT_TRUE(read && read->problems.isEmpty())
      << (read ? read->problems.join(' ') : read.error()).toStdString();
  const PackageIndex& index = *read;
  ASSERT_EQ(index.entries.size(), 2);
  EXPECT_EQ(index.entries[0].instance, kTrashcan);
  EXPECT_EQ(index.entries[0].resourceId, 0x7F8905AAu);
  EXPECT_EQ(after.mid(index.entries[0].offset, index.entries[0].size), "trashcan picture");
  EXPECT_EQ(index.entries[1].type, dbpf::kTypeStr);
  EXPECT_EQ(after.mid(index.entries[1].offset, index.entries[1].size), "not a picture");

  // Once out, there is nothing more to take: the file stays as it is, and the player is told
  // how to refresh the picture in the game.
  const Result<CatalogueRefresh> again = Refresh(NoGame());
  ASSERT_TRUE(again) << again.error().toStdString();
  EXPECT_EQ(again->outcome, RefreshOutcome::NotCached);
  EXPECT_EQ(Read(cache()), after);
  EXPECT_TRUE(again->message.contains("Ctrl+right-click"));

  // The players' own remedy: the whole file moved aside.
  const Result<CatalogueRefresh> all = MoveCatalogueCacheAside(downloads(), NoGame());
  ASSERT_TRUE(all) << all.error().toStdString();
  EXPECT_EQ(all->outcome, RefreshOutcome::Removed);
  EXPECT_FALSE(QFile::exists(cache()));
  EXPECT_EQ(Read(backup()), after);
  EXPECT_EQ(Read(otherCache()), FixtureCache());
}

TEST_F(GameFolders, WithoutACacheThereIsNothingToDo) {
  ASSERT_TRUE(QFile::remove(cache()));
  const Result<CatalogueRefresh> refresh = Refresh(NoGame());
  ASSERT_TRUE(refresh) << refresh.error().toStdString();
  EXPECT_EQ(refresh->outcome, RefreshOutcome::NoCache);
  EXPECT_TRUE(cataloguetext::AfterReplace(refresh).isEmpty());
  EXPECT_EQ(Read(otherCache()), FixtureCache());
}

struct Untouched {
  const char* name;
  bool gameRuns;
  bool heldOpen;
  bool damaged;
  bool posterHasModel;
  const char* said;  // what tells this failure from the others
};

class CacheLeftAlone : public GameFolders, public ::testing::WithParamInterface<Untouched> {};

TEST_P(CacheLeftAlone, NothingChangesAndThePlayerIsToldWhatToDo) {
  const Untouched c = GetParam();
  QByteArray before = FixtureCache();
  if (c.damaged) {
    before.truncate(before.size() - 10);  // the index runs past the end of the file
    Write(cache(), before);
  }
  const GameWatch watch{[&] { return c.gameRuns ? QStringLiteral("Sims2EP9.exe") : QString(); },
                        [&](const QString&) { return c.heldOpen; }};
  const QByteArray poster = c.posterHasModel ? SlotPoster(3) : PackageOf(FiveResourceResources());
  auto expectUntouched = [&](const Result<CatalogueRefresh>& refresh) {
    EXPECT_FALSE(refresh);
    EXPECT_TRUE(refresh.error().contains(c.said)) << refresh.error().toStdString();
    EXPECT_TRUE(refresh.error().contains("Ctrl+right-click")) << refresh.error().toStdString();
    EXPECT_FALSE(cataloguetext::AfterReplace(refresh).isEmpty());
    EXPECT_EQ(Read(cache()), before);
    EXPECT_FALSE(QFile::exists(backup()));
  };
  expectUntouched(Refresh(watch, poster));
  // Moving the whole file aside waits for the game alike (a damaged file it does move).
  if (c.gameRuns || c.heldOpen) expectUntouched(MoveCatalogueCacheAside(downloads(), watch));
  if (c.gameRuns) {
    EXPECT_TRUE(Refresh(watch).error().contains("Sims2EP9.exe"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CacheLeftAlone,
    ::testing::Values(Untouched{"GameRunning", true, false, false, true, "The game is running"},
                      Untouched{"FileHeldOpen", false, true, false, true,
                                "is held open by another program"},
                      Untouched{"DamagedCache", false, false, true, true, "cannot be read"},
                      Untouched{"PosterWithoutModel", false, false, false, false,
                                "cannot be found in the game's cache"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velvane::notefixture
