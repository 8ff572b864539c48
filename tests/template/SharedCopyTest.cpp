// Shared copies of a poster: an identity of their own, distinct from every slot's and from
// each other's, on packages made of the note's own bytes and on the shipped template.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QtEndian>

#include "NoteResources.h"
#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/Scenegraph.h"
#include "package/SharedCopy.h"
#include "package/TemplateCheck.h"
#include "package/TemplateLayout.h"
#include "package/TemplatePatch.h"

namespace velvane::notefixture {
namespace {

using Key = QString;  // type/group/instance/resource id

QByteArray SlotPoster(const QByteArray& templateBytes, int slot) {
  QByteArray bytes = templateBytes;
  PatchValues values;
  values.name = QStringLiteral("Sunset");
  values.slot = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
  PatchTemplate(bytes, QByteArray(layout::kMinTextureFileSize, '\x5A'), values);
  return bytes;
}

quint32 Guid(const QByteArray& bytes) {
  return qFromLittleEndian<quint32>(bytes.constData() + layout::kSlotIdentity.offset);
}

// The keys the game and the players' conflict finders compare across packages: every
// resource outside the package's own group.
QSet<Key> SharedKeys(const QByteArray& bytes) {
  QSet<Key> keys;
  for (const PackageEntry& e : ReadPackageIndex(bytes).value().entries) {
    if (e.group != dbpf::kGroupLocal) {
      keys << QStringLiteral("%1/%2/%3/%4")
                  .arg(e.type)
                  .arg(e.group)
                  .arg(e.instance)
                  .arg(e.resourceId);
    }
  }
  return keys;
}

QByteArray ShippedTemplate() {
  QFile file(QStringLiteral(SHIPPED_TEMPLATE_PATH));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SharedCopies : public ::testing::TestWithParam<const char*> {
 protected:
  QByteArray Template() const {
    return QByteArray(GetParam()) == "shipped" ? ShippedTemplate()
                                               : PackageOf(NoteSlot01Resources());
  }
};

TEST_P(SharedCopies, HaveTheirOwnGuidAndKeysAndPassTheSlotPostersCheck) {
  const QByteArray templ = Template();
  ASSERT_FALSE(templ.isEmpty());
  QSet<quint32> guids;
  QSet<Key> slotKeys;
  for (int slot = 1; slot <= 10; ++slot) {
    const QByteArray poster = SlotPoster(templ, slot);
    guids << Guid(poster);
    slotKeys += SharedKeys(poster);
  }
  const QByteArray poster = SlotPoster(templ, 3);
  // Two players sharing their slot 03 poster, and one sharing the same poster twice: each
  // draw gives another copy, even from neighbouring values.
  std::vector<Result<SharedCopy>> copies;
  for (const quint64 random : {quint64(1), quint64(2), quint64(0xFFFFFFFFFFFFFFFFull)}) {
    copies.push_back(MakeSharedCopy(poster, random));
  }
  QSet<Key> seen = slotKeys;
  for (const Result<SharedCopy>& made : copies) {
    ASSERT_TRUE(made.error().isEmpty()) << made.error().toStdString();
    const SharedCopy& copy = *made;
    EXPECT_FALSE(IsSlotGuid(copy.guid));
    EXPECT_EQ(Guid(copy.bytes), copy.guid);
    EXPECT_FALSE(guids.contains(copy.guid)) << std::hex << copy.guid;
    guids << copy.guid;
    const QSet<Key> keys = SharedKeys(copy.bytes);
    EXPECT_EQ(keys.size(), SharedKeys(poster).size());
    EXPECT_FALSE(keys.intersects(seen));
    seen += keys;

    // The same check as a slot poster, and nothing the patch layout names has moved: the
    // picture, title and price are the poster's.
    const TemplateReport report = DescribeTemplate(copy.bytes);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.warnings, DescribeTemplate(poster).warnings);
    EXPECT_EQ(copy.bytes.size(), poster.size());
    for (const layout::Field& f : {layout::kTextureArea, layout::kPosterNameField,
                                   layout::kPriceField, layout::kFunRatingField}) {
      EXPECT_EQ(copy.bytes.mid(f.offset, f.width), poster.mid(f.offset, f.width));
    }
    // No slot poster's name is left in it.
    EXPECT_FALSE(copy.bytes.contains("velvaneposter"));
    EXPECT_TRUE(copy.stem.startsWith(kSharedStemLead));
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, SharedCopies, ::testing::Values("note", "shipped"));

TEST(SharedCopy, IsRefusedForWhatIsNoSlotPoster) {
  // Names without slot digits cannot be made the copy's own.
  const QByteArray fiveResources = SlotPoster(PackageOf(FiveResourceResources()), 3);
  EXPECT_FALSE(MakeSharedCopy(fiveResources, 7).error().isEmpty());
  // A damaged poster is not passed on.
  EXPECT_FALSE(MakeSharedCopy(PackageOf(NoteSlot01Resources()).left(20000), 7).error().isEmpty());
  EXPECT_FALSE(MakeSharedCopy(QByteArray("not a package"), 7).error().isEmpty());
}

}  // namespace
}  // namespace velvane::notefixture
