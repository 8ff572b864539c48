/*
 * Turns a package's bytes into the values a poster shows in the game. ReadPosterFile limits the
 * file size and reads the file whole, then ReadPosterPackage reads the index. If the index cannot
 * be read, the result carries one reason and nothing else. Otherwise each value is sought on its
 * own, and each failure adds a sentence to the problem text instead of stopping the rest. Price
 * and ratings come from the first local-group OBJD's fields, and the title from the CTSS that OBJD
 * names. The picture is the first texture ReadScenegraph reaches along the model chain, decoded
 * from its largest level into RGBA.
 */
#include "package/PosterPackage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

#include "dxt/BlockDecoder.h"
#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/ResourceReaders.h"
#include "package/Scenegraph.h"
#include "package/TemplatePatch.h"
#include "platform/FileOps.h"

namespace velvane {
namespace {

// A poster package is about 150 KB; a file far larger is not one, and is not read whole.
constexpr qint64 kMaxPackageBytes = 64 * 1024 * 1024;

// The local-group resource of one type and instance the game would take: the first listed.
int LocalEntry(const PackageIndex& index, quint32 type, std::optional<quint32> instance) {
  // Scans in index order and returns at the first hit, so a duplicated key resolves to the earlier
  // entry. Entries outside the file are not skipped here; callers test them with Readable.
  for (int i = 0; i < index.entries.size(); ++i) {
    const PackageEntry& e = index.entries[i];
    // An empty `instance` matches any instance, which is how the OBJD is found; the CTSS is looked
    // up by the instance the OBJD names.
    if (e.type == type && e.group == dbpf::kGroupLocal && (!instance || e.instance == *instance)) {
      return i;
    }
  }
  // -1 when no local-group entry of that type (and instance) exists; callers test for it before
  // indexing entries.
  return -1;
}

// Both conditions are needed before bytes are read at the entry's offset: outside the file the
// offset may lie past `bytes`, and compressed bytes are not the resource's fields.
bool Readable(const PackageEntry& e) { return e.insideFile && !e.compressed; }

// Gives nothing when the list cannot be parsed or holds no catalogue title. The caller then
// reports the title as unreadable.
std::optional<QString> Title(const QByteArray& bytes, const PackageEntry& ctss) {
  const Result<TextList> list = ReadTextList(bytes, ctss);
  if (!list) return std::nullopt;
  // The title in the game's default language, else the first title there is.
  const TextString* title = nullptr;
  for (const TextString& s : list->strings) {
    // Only value strings count, not descriptions, and only those numbered as the catalogue title
    // within their own language.
    if (!s.isValue || s.number != textlist::kCatalogueTitle) continue;
    // The first title found is kept until a US English one appears. For example, a title in
    // another language followed by a US English title ends with the US English one.
    if (title == nullptr || s.language == textlist::kLanguageEnglishUs) title = &s;
    // Stops at the first US English title, so a later duplicate in that language is ignored.
    if (s.language == textlist::kLanguageEnglishUs) break;
  }
  // Reached when no value string carries the catalogue-title number in any language.
  if (title == nullptr) return std::nullopt;
  QString text;
  // Converts one byte at a time, from the string's first byte up to its terminating NUL, both
  // found by ReadTextList.
  for (qint64 p = title->begin; p < title->nul; ++p) text += Windows1252Char(bytes[p]);
  // The template pads the title with blanks to the width of the name field.
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// The picture of a texture's largest level, or why it cannot be shown.
QString DecodeTexture(const QByteArray& bytes, const PackageEntry& e, PosterPicture& picture) {
  if (!Readable(e))
    return QCoreApplication::translate("PosterPackage", "its texture is stored compressed");
  const Result<TextureInfo> read = ReadTexture(bytes, e);
  if (!read)
    return QCoreApplication::translate("PosterPackage", "its texture cannot be read: %1")
        .arg(read.error());
  const TextureInfo& info = *read;
  // No texture at all, a largest level kept in another resource, or no embedded level read: in
  // each case there are no pixels in this entry to decode.
  if (info.textures == 0 || info.referencedLevel || info.lastLevelData < 0) {
    return QCoreApplication::translate("PosterPackage", "its texture holds no picture of its own");
  }
  dxt::Format format;
  // Only the texture formats listed here are passed to the decoder; any other format code ends
  // with a reason naming that code.
  switch (info.format) {
    case rcol::kImageFormatDxt5:
      format = dxt::Format::Dxt5;
      break;
    case 5:
      format = dxt::Format::Dxt3;
      break;
    case 4:
      format = dxt::Format::Dxt1;
      break;
    default:
      return QCoreApplication::translate(
                 "PosterPackage", "its texture is stored in format %1, which is not shown here")
          .arg(info.format);
  }
  // Rejects zero sizes and sizes above the decoder's limit before they are cast to int and used to
  // size the output.
  if (info.width < 1 || info.height < 1 || info.width > dxt::kMaxDecodedSide ||
      info.height > dxt::kMaxDecodedSide) {
    return QCoreApplication::translate("PosterPackage", "its texture claims %1 x %2 pixels")
        .arg(info.width)
        .arg(info.height);
  }
  const int width = static_cast<int>(info.width);
  const int height = static_cast<int>(info.height);
  // The number of bytes the decoder consumes for one level of this size and format.
  const qint64 needed = static_cast<qint64>(dxt::LevelBytes(width, height, format));
  // The level must announce at least that many bytes and end within the entry. The entry lies
  // inside the file, so the decoder never reads past `bytes`.
  if (info.lastLevelSize < needed || info.lastLevelData + needed > e.end()) {
    return QCoreApplication::translate("PosterPackage", "its texture's picture is cut short");
  }
  // Decodes exactly `needed` bytes starting at the level's data.
  const std::vector<std::uint8_t> rgba = dxt::DecodeImage(
      reinterpret_cast<const std::uint8_t*>(bytes.constData()) + info.lastLevelData,
      static_cast<std::size_t>(needed), width, height, format);
  // An empty result is the decoder's way of refusing the data.
  if (rgba.empty())
    return QCoreApplication::translate("PosterPackage", "its texture's picture cannot be decoded");
  picture.width = width;
  picture.height = height;
  picture.rgba =
      QByteArray(reinterpret_cast<const char*>(rgba.data()), static_cast<qsizetype>(rgba.size()));
  return {};
}

}  // namespace

// Never fails as a whole. Each part that cannot be found or read leaves its field empty and adds
// one sentence to `problems`, which are joined into `facts.problem` at the end.
PosterFacts ReadPosterPackage(const QByteArray& bytes) {
  PosterFacts facts;
  QStringList problems;
  const Result<PackageIndex> read = ReadPackageIndex(bytes);
  if (!read) {
    facts.problem =
        QCoreApplication::translate("PosterPackage", "It is not a package the game can read.");
    return facts;
  }
  const PackageIndex& index = *read;

  const int objdAt = LocalEntry(index, dbpf::kTypeObjd, std::nullopt);
  // The size check keeps every field read below inside the entry. The entry is inside the file, as
  // Readable already required.
  if (objdAt < 0 || !Readable(index.entries[objdAt]) ||
      index.entries[objdAt].size < objd::kFieldsEnd) {
    problems << QCoreApplication::translate("PosterPackage",
                                            "It holds no object definition that can be read.");
  } else {
    const char* objd = bytes.constData() + index.entries[objdAt].offset;
    // Reads a little-endian 16-bit OBJD field at byte offset `at` from the resource's start.
    auto field = [objd](int at) { return qFromLittleEndian<quint16>(objd + at); };
    facts.price = field(objd::kPrice);
    facts.funRating = field(objd::kRatingFun);
    facts.roomRating = field(objd::kRatingRoom);
    // The OBJD's catalogue-strings field gives the CTSS instance. When that CTSS is missing or
    // unreadable, the title stays empty and the sentence below reports it.
    const int ctss = LocalEntry(index, dbpf::kTypeCtss, field(objd::kCatalogueStringsId));
    if (ctss >= 0 && Readable(index.entries[ctss])) {
      facts.title = Title(bytes, index.entries[ctss]);
    }
    if (!facts.title)
      problems << QCoreApplication::translate("PosterPackage",
                                              "Its catalogue title cannot be read.");
  }

  // Follows the same chain as the scenegraph check; its texture list is filled in the order the
  // materials reach their textures.
  const ScenegraphReport scenegraph = ReadScenegraph(bytes, index);
  if (scenegraph.textures.isEmpty()) {
    problems << QCoreApplication::translate(
        "PosterPackage",
        "Its picture cannot be shown: the object names no texture the package holds.");
  } else if (const QString why =
                 DecodeTexture(bytes, index.entries[scenegraph.textures.first()], facts.picture);
             !why.isEmpty()) {
    problems << QCoreApplication::translate("PosterPackage", "Its picture cannot be shown: %1.")
                    .arg(why);
  }
  // The sentences are joined by spaces; the result is empty when every value was read.
  facts.problem = problems.join(QLatin1Char(' '));
  return facts;
}

PosterFacts ReadPosterFile(const QString& path) {
  // Checked before reading so that a huge file is never loaded whole into memory.
  if (QFileInfo(path).size() > kMaxPackageBytes) {
    PosterFacts facts;
    facts.problem =
        QCoreApplication::translate("PosterPackage", "It is far too large to be a poster.");
    return facts;
  }
  // A file that cannot be read gives the reader's own message as the only problem.
  const Result<QByteArray> read = platform::ReadWholeFile(path);
  if (!read) {
    PosterFacts facts;
    facts.problem = read.error();
    return facts;
  }
  return ReadPosterPackage(*read);
}

}  // namespace velvane
