/*
 * Parses two kinds of resource body within one index entry: a text list, and the header and levels
 * of a texture. Both use a ByteReader bounded to the entry's offset and end. When the bytes do not
 * fit, they return a short lowercase reason, meant for the caller's sentence, instead of a result.
 * ReadTextList records where each value and description string lies rather than copying it.
 * ReadTexture skips the link and block lists, insists that the first block is the image block, and
 * keeps where its last level's bytes begin.
 */
#include "package/ResourceReaders.h"

#include <QCoreApplication>
#include <QHash>

#include "package/ByteReader.h"
#include "package/PackageFormat.h"

namespace velvane {
namespace {

// The messages were first written for the template check and keep its translations.

QString Hex(qint64 value) { return QStringLiteral("0x") + QString::number(value, 16).toUpper(); }

}  // namespace

// Each entry is a language byte, a value string and a description string. Every entry becomes two
// TextStrings, the value first and then the description.
Result<TextList> ReadTextList(const QByteArray& bytes, const PackageEntry& entry) {
  TextList list;
  ByteReader reader(bytes, entry.offset, entry.end());
  reader.Skip(textlist::kNameSize);
  const quint16 format = reader.U16();
  const quint16 count = reader.U16();
  // One check covers the skipped name and both counts, so a resource shorter than the header fails
  // here before any string is read.
  if (!reader.ok()) {
    return Failure{
        QCoreApplication::translate("TemplateCheck", "it is too short to hold a text list")};
  }
  if (format != textlist::kFormatCode) {
    return Failure{QCoreApplication::translate("TemplateCheck", "its format code is %1, not %2")
                       .arg(Hex(format), Hex(textlist::kFormatCode))};
  }
  // Where the first entry's language byte lies, recorded for callers.
  list.entriesAt = reader.pos();
  QHash<quint8, int> perLanguage;
  for (int n = 0; n < count; ++n) {
    TextString value;
    value.language = reader.U8();
    // Counts entries per language. For languages 1, 1, 2, 1 the numbers are 0, 1, 0, 2, so a
    // string's number is its position among strings of its own language.
    value.number = perLanguage[value.language]++;
    value.begin = reader.pos();
    value.nul = reader.CString();
    // The description shares the value's language and number and differs only in isValue and
    // position.
    TextString description = value;
    description.isValue = false;
    description.begin = reader.pos();
    description.nul = reader.CString();
    // If any string runs past the entry's end, the whole list fails and no partial list is
    // returned.
    if (!reader.ok()) {
      return Failure{QCoreApplication::translate(
                         "TemplateCheck", "it announces %1 strings but ends inside string %2")
                         .arg(count)
                         .arg(n)};
    }
    list.strings << value << description;
  }
  return list;
}

// Reads the first texture's header and walks its levels. `lastLevelData` and `lastLevelSize` end
// up describing whichever embedded level came last.
Result<TextureInfo> ReadTexture(const QByteArray& bytes, const PackageEntry& entry) {
  TextureInfo info;
  ByteReader reader(bytes, entry.offset, entry.end());
  quint32 links = reader.U32();
  int linkSize = rcol::kShortLinkSize;
  // A first word equal to the version mark means the real link count follows and links use the
  // longer form.
  if (links == rcol::kVersionMark) {
    links = reader.U32();
    linkSize = rcol::kLongLinkSize;
  }
  // The count is widened before multiplying, so a large count cannot overflow before the skip is
  // checked.
  reader.Skip(static_cast<qint64>(links) * linkSize);
  const quint32 blocks = reader.U32();
  reader.Skip(static_cast<qint64>(blocks) * 4);
  const QByteArray blockName = reader.String7();
  const quint32 blockId = reader.U32();
  const quint32 version = reader.U32();
  // A block count of zero fails even when the reads themselves succeeded, because the name and id
  // just read would then belong to no block.
  if (!reader.ok() || blocks == 0) {
    return Failure{QCoreApplication::translate("TemplateCheck", "it holds no image block")};
  }
  if (blockName != rcol::kImageBlockName || blockId != rcol::kImageBlockId) {
    return Failure{
        QCoreApplication::translate("TemplateCheck", "its first block is \"%1\", not an image")
            .arg(QString::fromLatin1(blockName))};
  }
  // Versions 7 to 9 are read; version 9 adds a second name and a level count of its own.
  if (version < 7 || version > 9) {
    return Failure{QCoreApplication::translate("TemplateCheck",
                                               "its image block is of version %1, not 7, 8 or 9")
                       .arg(version)};
  }
  reader.String7();  // cSGResource
  reader.U32();      // its id
  reader.U32();      // its version
  reader.String7();  // the texture's name
  info.width = reader.U32();
  info.height = reader.U32();
  info.format = reader.U32();
  info.mipLevels = reader.U32();
  reader.U32();  // purpose
  info.textures = reader.U32();
  reader.U32();
  if (version == 9) reader.String7();  // the name again
  if (!reader.ok()) {
    return Failure{QCoreApplication::translate("TemplateCheck", "it ends inside the image header")};
  }
  // A header with no textures is returned as it is, with lastLevelData still -1.
  if (info.textures == 0) return info;
  // Before version 9, the level count is the header's mip-level count.
  info.levels = version == 9 ? reader.U32() : info.mipLevels;
  // Stops early when a read fails; the check after the loop then reports it.
  for (quint32 level = 0; level < info.levels && reader.ok(); ++level) {
    const quint8 kind = reader.U8();
    if (kind == rcol::kLevelEmbedded) {
      info.lastLevelSize = reader.U32();
      info.lastLevelData = reader.pos();
      info.referencedLevel = false;
      // Jumps over the level's bytes so that the next level's kind byte is read.
      reader.Skip(info.lastLevelSize);
    } else if (kind == rcol::kLevelLifoReference) {
      reader.String7();
      // A referenced level after an embedded one marks the texture as referenced: only the last
      // level's kind decides `referencedLevel`.
      info.referencedLevel = true;
    } else {
      return Failure{QCoreApplication::translate("TemplateCheck", "level %1 is of unknown kind %2")
                         .arg(level)
                         .arg(kind)};
    }
  }
  reader.U32();                    // creator
  if (version >= 8) reader.U32();  // flags
  if (!reader.ok()) {
    return Failure{QCoreApplication::translate("TemplateCheck", "it ends inside its levels")};
  }
  return info;
}

}  // namespace velvane
