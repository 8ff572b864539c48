/*
 * Checks that a template package has the shape the poster patch expects, and lists what is wrong
 * in sentences a player can read. DescribeTemplate checks the length and reads the index, then
 * builds a Checker that shares its TemplateReport. Checker::Place handles each rule of kRules in
 * order: it finds the one resource that holds the field's bytes, then checks that the field lands
 * where its Target needs it (TXTR picture data, an OBJD field at its exact offset, or a CTSS
 * string). The scenegraph read then adds its problems, warnings and chain. CheckTexture stands
 * apart: it checks only the header of a DDS file that will be written into the texture area.
 */
#include "package/TemplateCheck.h"

#include <QCoreApplication>
#include <QHash>
#include <QtEndian>

#include "package/ByteReader.h"
#include "package/PackageFormat.h"
#include "package/ResourceReaders.h"
#include "package/Scenegraph.h"

namespace velvane {
namespace {

/*
  TRANSLATOR TemplateCheck

  What is wrong with a template package (the package every poster is made from), said when an
  import finds it damaged and by 'posterctl check-template'. OBJD, STR#, TXTR, GUID and DDS are
  names of parts of the game's package format and stay as they are.
*/

quint32 U32At(const QByteArray& bytes, int offset) {
  // Reads four little-endian bytes with no bounds check, so callers must make sure the array holds
  // offset + 4 bytes; CheckTexture does this with its length test before any read.
  return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Uppercase digits after a lowercase prefix, with no padding: 28 gives "0x1C" and 0 gives "0x0".
QString Hex(qint64 value) { return QStringLiteral("0x") + QString::number(value, 16).toUpper(); }

// DDS header fields, as byte offsets from the start of the file (after "DDS ").
constexpr int kDdsHeaderSizeField = 4;
constexpr int kDdsHeightField = 12;
constexpr int kDdsWidthField = 16;
constexpr int kDdsPixelFormatFlagsField = 80;
constexpr int kDdsFourCcField = 84;
// The DDS format stores 124 as its header size, and flag 0x4 in the pixel format says the FourCC
// field names the compression. CheckTexture requires both before it trusts the other fields.
constexpr quint32 kDdsHeaderSizeValue = 124;
constexpr quint32 kDdpfFourCc = 0x4;

constexpr int kPosterWidth = 256;
constexpr int kPosterHeight = 512;

// Picks the routine that checks a rule once its holder is found. Title and Author share PlaceText,
// which treats them differently at the end.
enum class Target { Texture, ObjdField, Title, Author };

// Ties a patch-layout field to the place it must land. objdOffset and objdField matter only for
// ObjdField rules. highByteMustBeZero marks 16-bit OBJD fields whose high byte the patch never
// writes.
struct FieldRule {
  const char* name;
  const char* words;  // how messages name the field
  layout::Field field;
  Target target;
  int objdOffset = 0;          // ObjdField: where the field must sit in the OBJD
  const char* objdField = "";  // ObjdField: what is there
  bool highByteMustBeZero = false;
};

// The order here is the order of report.fields and of the problems the placements raise.
const FieldRule kRules[] = {
    {"TextureArea", QT_TRANSLATE_NOOP("TemplateCheck", "The texture area"), layout::kTextureArea,
     Target::Texture},
    {"SlotIdentity", QT_TRANSLATE_NOOP("TemplateCheck", "The slot identity"), layout::kSlotIdentity,
     Target::ObjdField, objd::kGuid,
     QT_TRANSLATE_NOOP("TemplateCheck", "the GUID (fields 14 and 15)")},
    {"PosterNameField", QT_TRANSLATE_NOOP("TemplateCheck", "The poster name field"),
     layout::kPosterNameField, Target::Title},
    {"AuthorNameField", QT_TRANSLATE_NOOP("TemplateCheck", "The author name field"),
     layout::kAuthorNameField, Target::Author},
    {"PriceField", QT_TRANSLATE_NOOP("TemplateCheck", "The price field"), layout::kPriceField,
     Target::ObjdField, objd::kPrice, QT_TRANSLATE_NOOP("TemplateCheck", "the price (field 18)")},
    {"FunRatingField", QT_TRANSLATE_NOOP("TemplateCheck", "The fun rating field"),
     layout::kFunRatingField, Target::ObjdField, objd::kRatingFun,
     QT_TRANSLATE_NOOP("TemplateCheck", "the fun rating (field 87)"), true},
    {"RoomRatingField", QT_TRANSLATE_NOOP("TemplateCheck", "The room rating field"),
     layout::kRoomRatingField, Target::ObjdField, objd::kRatingRoom,
     QT_TRANSLATE_NOOP("TemplateCheck", "the room rating (field 88)"), true},
};

// The field's words followed by its byte range in parentheses, the form every placement message
// starts with.
QString Words(const FieldRule& rule) {
  return QCoreApplication::translate("TemplateCheck", rule.words) + QStringLiteral(" (") +
         ByteRange(rule.field.offset, rule.field.end()) + QLatin1Char(')');
}

// isValue tells a string's value apart from its description, so a field in the description of
// string 0 is not taken for the title.
QString DescribeString(const TextString& s) {
  const QString part =
      s.isValue ? QCoreApplication::translate("TemplateCheck", "string %1").arg(s.number)
                : QCoreApplication::translate("TemplateCheck", "the description of string %1")
                      .arg(s.number);
  return QCoreApplication::translate("TemplateCheck", "%1 of language %2")
      .arg(part)
      .arg(s.language);
}

// --- Placing the fields ----------------------------------------------------------------

class Checker {
 public:
  // Keeps references only. The caller's bytes and report must outlive the Checker, and
  // report.index must already be set, because index() dereferences it.
  Checker(const QByteArray& bytes, TemplateReport& report) : bytes_(bytes), report_(report) {}

  // Always appends exactly one placement per call, with entry -1 when no resource holds the whole
  // field. A compressed holder is reported and not examined further, since its stored bytes are
  // not the fields.
  void Place(const FieldRule& rule) {
    FieldPlacement placement{QString::fromLatin1(rule.name), rule.field, -1, {}};
    const int holder = Holder(rule, placement);
    if (holder >= 0) {
      placement.entry = holder;
      const PackageEntry& entry = index().entries[holder];
      if (entry.compressed) {
        placement.landsIn = QCoreApplication::translate("TemplateCheck", "compressed data of %1")
                                .arg(ResourceLabel(index(), holder));
        Problem(QCoreApplication::translate(
                    "TemplateCheck",
                    "%1 lies in %2, which is stored compressed: its bytes there are not the "
                    "resource's fields.")
                    .arg(Words(rule), ResourceLabel(index(), holder)));
      } else {
        switch (rule.target) {
          case Target::Texture:
            PlaceTexture(rule, holder, placement);
            break;
          case Target::ObjdField:
            PlaceObjdField(rule, holder, placement);
            break;
          case Target::Title:
          case Target::Author:
            PlaceText(rule, holder, placement);
            break;
        }
      }
    }
    report_.fields << placement;
  }

 private:
  void Problem(const QString& message) { report_.problems << message; }

  // Only made once the index has been read.
  const PackageIndex& index() const { return *report_.index; }

  // The holder's type name and the position relative to the holder's start: a field at 0x21C in a
  // resource that starts at 0x200 reads "<type> + 0x1C".
  QString At(int holder, qint64 position) const {
    return QStringLiteral("%1 + %2").arg(ResourceTypeName(index().entries[holder].type),
                                         Hex(position - index().entries[holder].offset));
  }

  // The resource whose bytes hold the whole field, or -1 after saying why none does.
  int Holder(const FieldRule& rule, FieldPlacement& placement) {
    // First pass: the first entry, in index order, whose stored bytes lie inside the file and
    // cover the whole field. If entries overlap, the earlier one wins.
    const layout::Field& f = rule.field;
    for (int i = 0; i < index().entries.size(); ++i) {
      const PackageEntry& e = index().entries[i];
      if (e.insideFile && e.offset <= f.offset && f.end() <= e.end()) return i;
    }
    // Second pass, reached only when no entry covers the field: the first entry it partly
    // overlaps. With an entry at 100..200 and a field at 190..210, the field starts inside the
    // entry and so crosses its end.
    for (int i = 0; i < index().entries.size(); ++i) {
      const PackageEntry& e = index().entries[i];
      if (!e.insideFile || e.end() <= f.offset || f.end() <= e.offset) continue;
      const bool startsInside = e.Contains(f.offset);
      placement.landsIn = QCoreApplication::translate("TemplateCheck", "across a boundary of %1")
                              .arg(ResourceLabel(index(), i));
      Problem(QCoreApplication::translate("TemplateCheck", "%1 crosses the %2 of %3 (%4).")
                  .arg(Words(rule),
                       startsInside ? QCoreApplication::translate("TemplateCheck", "end")
                                    : QCoreApplication::translate("TemplateCheck", "start"),
                       ResourceLabel(index(), i), ByteRange(e.offset, e.end())));
      return -1;
    }
    // No in-file entry overlaps any byte of the field at all.
    placement.landsIn = QCoreApplication::translate("TemplateCheck", "outside every resource");
    Problem(QCoreApplication::translate("TemplateCheck",
                                        "%1 lies outside every resource of the package.")
                .arg(Words(rule)));
    return -1;
  }

  // Reports the problem itself, so callers just return on false.
  bool IsType(const FieldRule& rule, int holder, quint32 type, const QString& what) {
    if (index().entries[holder].type == type) return true;
    Problem(QCoreApplication::translate("TemplateCheck", "%1 lands in %2, not in %3.")
                .arg(Words(rule), ResourceLabel(index(), holder), what));
    return false;
  }

  // The field must fall on the OBJD's own byte for that field, measured from the start of the
  // OBJD. Being anywhere else in the OBJD is a problem, because the patch would overwrite a
  // different field.
  void PlaceObjdField(const FieldRule& rule, int holder, FieldPlacement& placement) {
    const PackageEntry& e = index().entries[holder];
    const qint64 relative = rule.field.offset - e.offset;
    placement.landsIn = At(holder, rule.field.offset);
    if (!IsType(rule, holder, dbpf::kTypeObjd,
                QCoreApplication::translate("TemplateCheck", "the object definition (OBJD)")))
      return;
    if (relative != rule.objdOffset) {
      Problem(QCoreApplication::translate(
                  "TemplateCheck",
                  "%1 lands on byte %2 of the object definition, not on %3 at byte %4.")
                  .arg(Words(rule), Hex(relative),
                       QCoreApplication::translate("TemplateCheck", rule.objdField),
                       Hex(rule.objdOffset)));
      return;
    }
    placement.landsIn +=
        QStringLiteral(": ") + QCoreApplication::translate("TemplateCheck", rule.objdField);
    // The ratings are 16-bit fields of which the patch writes the low byte only.
    const qint64 high = rule.field.offset + 1;
    // The high < e.end() test keeps the read of the byte after the field inside the holder. A high
    // byte of 1 makes any value the patch writes read as 256 or more, which the message reports as
    // value * 256.
    if (rule.highByteMustBeZero && high < e.end() && bytes_[high] != '\0') {
      const int value = static_cast<quint8>(bytes_[high]);
      Problem(QCoreApplication::translate(
                  "TemplateCheck",
                  "%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so "
                  "the rating would read as %5 or more.")
                  .arg(Words(rule), QCoreApplication::translate("TemplateCheck", rule.objdField))
                  .arg(high)
                  .arg(value)
                  .arg(value * 256));
    }
  }

  void PlaceText(const FieldRule& rule, int holder, FieldPlacement& placement) {
    const layout::Field& f = rule.field;
    placement.landsIn = At(holder, f.offset);
    if (!IsType(rule, holder, dbpf::kTypeCtss,
                QCoreApplication::translate("TemplateCheck", "the catalogue text (CTSS)")))
      return;
    // Searches from the field's start, so only a NUL inside the field counts. The NUL that ends
    // the string just after the field is fine, and -1 (none found) also passes.
    const qint64 nul = bytes_.indexOf('\0', f.offset);
    if (nul >= 0 && nul < f.end()) {
      Problem(QCoreApplication::translate(
                  "TemplateCheck",
                  "%1 holds a NUL at byte %2: the game would end the text there and misread the "
                  "rest of the catalogue text.")
                  .arg(Words(rule))
                  .arg(nul));
      return;
    }
    const Result<TextList> list = ReadTextList(bytes_, index().entries[holder]);
    if (!list) {
      Problem(QCoreApplication::translate("TemplateCheck",
                                          "The catalogue text (%1) cannot be read: %2.")
                  .arg(ResourceLabel(index(), holder), list.error()));
      return;
    }
    // s.nul is the position of the string's closing NUL, so the field may end on it but not past
    // it. If several strings match, the last one read wins.
    const TextString* home = nullptr;
    for (const TextString& s : list->strings) {
      if (s.begin <= f.offset && f.end() <= s.nul) home = &s;
    }
    if (home == nullptr) {
      Problem(QCoreApplication::translate(
                  "TemplateCheck",
                  "%1 lands in the name or header of the catalogue text, not in one of its "
                  "strings.")
                  .arg(Words(rule)));
      return;
    }
    placement.landsIn += QStringLiteral(": ") + DescribeString(*home);
    // The author name only needs to lie inside some string. The report gives its character
    // positions: a string at 0x300 with a field at 0x310..0x320 gives characters 16 to 31.
    if (rule.target == Target::Author) {
      placement.landsIn += QCoreApplication::translate("TemplateCheck", ", characters %1 to %2")
                               .arg(f.offset - home->begin)
                               .arg(f.end() - 1 - home->begin);
      return;
    }
    // The title has to be the value of string 0. A field in any other string, or in a description,
    // would not rename the poster.
    if (!home->isValue || home->number != textlist::kCatalogueTitle) {
      Problem(
          QCoreApplication::translate(
              "TemplateCheck", "%1 lands in %2 of the catalogue text, not in its title (string 0).")
              .arg(Words(rule), DescribeString(*home)));
      return;
    }
    // A title longer or shorter than the field would keep template text after the name.
    if (home->begin != f.offset || home->nul != f.end()) {
      Problem(
          QCoreApplication::translate(
              "TemplateCheck", "%1 is not the whole title: the title takes %2, its NUL at byte %3.")
              .arg(Words(rule), ByteRange(home->begin, home->nul))
              .arg(home->nul));
      return;
    }
    placement.landsIn += QCoreApplication::translate("TemplateCheck", ", the title");
  }

  // Collects every way the texture differs from a single 256 x 512 DXT5 level and raises them as
  // one problem. Only then does it check that the level's data begins exactly at the texture area.
  void PlaceTexture(const FieldRule& rule, int holder, FieldPlacement& placement) {
    const PackageEntry& e = index().entries[holder];
    placement.landsIn = At(holder, rule.field.offset);
    if (!IsType(rule, holder, dbpf::kTypeTxtr,
                QCoreApplication::translate("TemplateCheck", "a texture (TXTR)")))
      return;
    const QString label =
        ResourceLabel(index(), holder) + QStringLiteral(", ") + ByteRange(e.offset, e.end());
    const Result<TextureInfo> read = ReadTexture(bytes_, e);
    if (!read) {
      Problem(QCoreApplication::translate("TemplateCheck", "The texture (%1) cannot be read: %2.")
                  .arg(label, read.error()));
      return;
    }
    const TextureInfo& info = *read;
    QStringList why;
    if (info.width != kPosterWidth || info.height != kPosterHeight) {
      why << QCoreApplication::translate("TemplateCheck", "it is %1 x %2 pixels")
                 .arg(info.width)
                 .arg(info.height);
    }
    if (info.format != rcol::kImageFormatDxt5) {
      why << QCoreApplication::translate("TemplateCheck", "its format is %1, not DXT5 (%2)")
                 .arg(info.format)
                 .arg(rcol::kImageFormatDxt5);
    }
    if (info.textures != 1)
      why << QCoreApplication::translate("TemplateCheck", "it holds %1 textures")
                 .arg(info.textures);
    if (info.mipLevels != 1 || info.levels != 1) {
      why << QCoreApplication::translate("TemplateCheck", "it has %1 levels")
                 .arg(qMax(info.mipLevels, info.levels));
    }
    if (info.referencedLevel)
      why << QCoreApplication::translate("TemplateCheck", "its level lies in a separate resource");
    // The level's size is checked only when its data lies in this resource and its position is
    // known (lastLevelData not negative).
    if (!info.referencedLevel && info.lastLevelData >= 0 &&
        info.lastLevelSize != layout::kTopLevelBytes) {
      why << QCoreApplication::translate("TemplateCheck", "its level holds %1 bytes, not %2")
                 .arg(info.lastLevelSize)
                 .arg(layout::kTopLevelBytes);
    }
    if (!why.isEmpty()) {
      Problem(QCoreApplication::translate(
                  "TemplateCheck", "The texture (%1) is not a single 256 x 512 DXT5 level: %2.")
                  .arg(label, why.join(QStringLiteral("; "))));
      return;
    }
    // lastLevelData is an absolute position in the package, the same frame as the field offset, so
    // they compare directly.
    if (info.lastLevelData != rule.field.offset) {
      Problem(QCoreApplication::translate(
                  "TemplateCheck",
                  "The texture's picture data starts at byte %1, not at byte %2 where the poster's "
                  "picture is written.")
                  .arg(info.lastLevelData)
                  .arg(rule.field.offset));
      return;
    }
    placement.landsIn += QCoreApplication::translate(
        "TemplateCheck", ": the data of its single 256 x 512 DXT5 level");
  }

  const QByteArray& bytes_;
  TemplateReport& report_;
};

}  // namespace

// A template that is too short is still read, so the report can list every problem at once. When
// the index cannot be read, each rule still gets a placement with entry -1, and the scenegraph is
// not read.
TemplateReport DescribeTemplate(const QByteArray& templateBytes) {
  TemplateReport report;
  if (templateBytes.size() < layout::kMinTemplateSize) {
    report.problems << QCoreApplication::translate(
                           "TemplateCheck",
                           "The template is too short: %1 bytes, at least %2 are needed.")
                           .arg(templateBytes.size())
                           .arg(layout::kMinTemplateSize);
  }
  Result<PackageIndex> index = ReadPackageIndex(templateBytes);
  // Problems the index reader found are kept even when it returns an index.
  report.problems += index ? index->problems : QStringList{index.error()};
  if (!index) {
    for (const FieldRule& rule : kRules) {
      report.fields << FieldPlacement{
          QString::fromLatin1(rule.name), rule.field, -1,
          QCoreApplication::translate("TemplateCheck", "not known: the index cannot be read")};
    }
    return report;
  }
  // The index is moved into the report before the Checker is built, which index() requires.
  report.index = std::move(index).value();
  Checker checker(templateBytes, report);
  for (const FieldRule& rule : kRules) checker.Place(rule);
  const ScenegraphReport scenegraph = ReadScenegraph(templateBytes, *report.index);
  report.problems += scenegraph.problems;
  report.warnings += scenegraph.warnings;
  report.chain = scenegraph.chain;
  return report;
}

// An empty list means the template passes. Warnings are dropped here.
QStringList CheckTemplate(const QByteArray& templateBytes) {
  return DescribeTemplate(templateBytes).problems;
}

// The length test comes first, so every fixed-offset read below stays in range. Wrong magic or a
// wrong header size ends the check early, because the later fields would mean nothing.
QStringList CheckTexture(const QByteArray& textureBytes) {
  if (textureBytes.size() < layout::kMinTextureFileSize) {
    return {QCoreApplication::translate(
                "TemplateCheck", "The texture file is too short: %1 bytes, at least %2 are needed.")
                .arg(textureBytes.size())
                .arg(layout::kMinTextureFileSize)};
  }
  QStringList problems;
  if (!textureBytes.startsWith("DDS ") ||
      U32At(textureBytes, kDdsHeaderSizeField) != kDdsHeaderSizeValue) {
    problems << QCoreApplication::translate("TemplateCheck", "The texture file is not a DDS file.");
    return problems;
  }
  // Size and compression are checked separately, so a file that is wrong in both ways reports both
  // problems.
  if (U32At(textureBytes, kDdsWidthField) != 256 || U32At(textureBytes, kDdsHeightField) != 512) {
    problems << QCoreApplication::translate("TemplateCheck",
                                            "The texture is %1 x %2 pixels, not 256 x 512.")
                    .arg(U32At(textureBytes, kDdsWidthField))
                    .arg(U32At(textureBytes, kDdsHeightField));
  }
  if ((U32At(textureBytes, kDdsPixelFormatFlagsField) & kDdpfFourCc) == 0 ||
      textureBytes.mid(kDdsFourCcField, 4) != "DXT5") {
    problems << QCoreApplication::translate("TemplateCheck",
                                            "The texture is not compressed as DXT5.");
  }
  return problems;
}

}  // namespace velvane
