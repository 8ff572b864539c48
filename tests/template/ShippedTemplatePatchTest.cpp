// Patching the shipped template for every slot changes the bytes of the layout, to the values
// the layout gives, and the slot's digits in the scenegraph names and the keys hashed from
// them, and no other byte; the result still passes the checker.

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "NoteResources.h"
#include "package/PackageFormat.h"
#include "package/TemplateCheck.h"
#include "package/TemplatePatch.h"

namespace velvane {
namespace {

QByteArray Shipped() {
  QFile file(QStringLiteral(SHIPPED_TEMPLATE_PATH));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// A DDS file whose top level is a byte pattern that a misplaced copy would not reproduce.
QByteArray Texture() {
  QByteArray dds = QByteArray("DDS ") + QByteArray(124, '\0');
  for (int i = 0; i < 131072; ++i) dds.append(static_cast<char>((i * 31 + 7) & 0xFF));
  return dds;
}

class ShippedTemplatePatch : public testing::TestWithParam<int> {};

TEST_P(ShippedTemplatePatch, ChangesExactlyTheBytesOfTheLayout) {
  const int slot = GetParam();
  const QByteArray original = Shipped();
  const QByteArray texture = Texture();
  PatchValues values;
  values.name = QString(60, QLatin1Char('N'));  // longer than its field
  values.author = QString(20, QLatin1Char('A'));
  values.price = 4660;  // 0x1234
  values.funRating = 7;
  values.roomRating = 9;
  values.slot = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));

  QByteArray patched = original;
  PatchTemplate(patched, texture, values);

  // The expected file, written from the layout's numbers rather than its constants.
  QByteArray expected = notefixture::WithSlotNames(original, slot);
  expected.replace(13519, 131072, texture.mid(128, 131072));
  expected.replace(1657, 4, QByteArray(1, char(slot)) + QByteArray("\xB6\x15\xEC", 3));
  expected.replace(919, 51, QByteArray(51, 'N'));
  expected.replace(992, 16, QByteArray(16, 'A'));
  expected.replace(1665, 2, QByteArray("\x34\x12", 2));
  expected[1803] = 7;
  expected[1805] = 9;
  ASSERT_EQ(patched.size(), original.size());
  for (int i = 0; i < patched.size(); ++i) {
    ASSERT_EQ(static_cast<quint8>(patched[i]), static_cast<quint8>(expected[i])) << "byte " << i;
  }

  // What the game reads there: the object's GUID and the catalogue title.
  const TemplateReport report = DescribeTemplate(patched);
  EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  ASSERT_TRUE(report.index);
  for (const PackageEntry& e : report.index->entries) {
    if (e.type != dbpf::kTypeObjd) continue;
    EXPECT_EQ(qFromLittleEndian<quint32>(patched.constData() + e.offset + objd::kGuid),
              0xEC15B600u + slot);
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, ShippedTemplatePatch, testing::Range(1, 11));

}  // namespace
}  // namespace velvane
