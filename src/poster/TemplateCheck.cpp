/*
 * Checks a template package and a texture file before an import uses them, with one translated
 * message per problem and an empty list when they are fit. The template is checked only for its
 * length against layout::kMinTemplateSize. The texture is checked in stages: length, then the DDS
 * mark and header size, then its dimensions and the DXT5 code.
 */
#include "poster/TemplateCheck.h"

#include <QCoreApplication>
#include <QtEndian>

#include "poster/TemplateLayout.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TemplateCheck", text); }

// Reads four little-endian bytes starting at `offset`. The caller must make sure that offset + 4
// is within `bytes`.
quint32 U32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// DDS header fields, as byte offsets from the start of the file (after "DDS ").
constexpr int kDdsHeaderSizeField = 4;
constexpr int kDdsHeightField = 12;
constexpr int kDdsWidthField = 16;
constexpr int kDdsPixelFormatFlagsField = 80;
constexpr int kDdsFourCcField = 84;
constexpr quint32 kDdsHeaderSizeValue = 124;
constexpr quint32 kDdpfFourCc = 0x4;

}  // namespace

QStringList CheckTemplate(const QByteArray& templateBytes) {
  QStringList problems;
  if (templateBytes.size() < layout::kMinTemplateSize) {
    problems << Tr("The template is too short: %1 bytes, at least %2 are needed.")
                    .arg(templateBytes.size())
                    .arg(layout::kMinTemplateSize);
  }
  return problems;
}

QStringList CheckTexture(const QByteArray& textureBytes) {
  // A file that is too short gets this one message and nothing more, because the reads at fixed
  // offsets below need the header's bytes.
  if (textureBytes.size() < layout::kMinTextureFileSize) {
    return {Tr("The texture file is too short: %1 bytes, at least %2 are needed.")
                .arg(textureBytes.size())
                .arg(layout::kMinTextureFileSize)};
  }
  QStringList problems;
  // A missing "DDS " mark or a header size other than 124 ends the check, since the width, height
  // and format fields would not mean anything.
  if (!textureBytes.startsWith("DDS ") ||
      U32At(textureBytes, kDdsHeaderSizeField) != kDdsHeaderSizeValue) {
    problems << Tr("The texture file is not a DDS file.");
    return problems;
  }
  // A wrong size on either side is reported with both actual values, e.g. a 512 x 512 texture
  // gives "512 x 512 pixels, not 256 x 512".
  if (U32At(textureBytes, kDdsWidthField) != 256 || U32At(textureBytes, kDdsHeightField) != 512) {
    problems << Tr("The texture is %1 x %2 pixels, not 256 x 512.")
                    .arg(U32At(textureBytes, kDdsWidthField))
                    .arg(U32At(textureBytes, kDdsHeightField));
  }
  // Both conditions must hold: the four-character-code flag bit must be set in the pixel format
  // flags, and the code itself must read "DXT5".
  if ((U32At(textureBytes, kDdsPixelFormatFlagsField) & kDdpfFourCc) == 0 ||
      textureBytes.mid(kDdsFourCcField, 4) != "DXT5") {
    problems << Tr("The texture is not compressed as DXT5.");
  }
  return problems;
}

}  // namespace velvane
