/*
 * Turns one command line into one picture-to-DDS conversion. Help and version are answered first,
 * then exactly three arguments are required and the format name is parsed. The picture is then
 * loaded, its rows are repacked to the encoder's unpadded width when needed, and the DDS bytes are
 * written through an atomic file write. Each failure writes one line to `err` and returns its own
 * exit code from Patcher4.h.
 */
#include "Patcher4.h"

#include <algorithm>
#include <new>
#include <vector>

#include "dxt/DdsFile.h"
#include "picture/PictureInput.h"
#include "platform/FileOps.h"

namespace velvane::patcher4 {
namespace {

const char* const kUsageText =
    "Usage: patcher4 INPUT FORMAT OUTPUT\n"
    "Converts the picture INPUT (BMP, PNG, JPEG, GIF or icon) into the DDS texture OUTPUT,\n"
    "with every smaller level down to 1 x 1.\n"
    "  INPUT      The picture to convert.\n"
    "  FORMAT     dxt1, dxt3 or dxt5.\n"
    "  OUTPUT     The DDS file to write.\n"
    "  --help     Shows this help.\n"
    "  --version  Shows the version.\n"
    "Exit codes: 0 converted, 2 wrong command line, 3 input missing or not a picture,\n"
    "4 output cannot be written.\n";

// Matching ignores case, so "DXT5" lowers to "dxt5". On an unknown name `format` keeps its
// previous value and false is returned.
bool ParseFormat(const QString& text, dxt::Format& format) {
  const QString name = text.toLower();
  if (name == QLatin1String("dxt1")) {
    format = dxt::Format::Dxt1;
  } else if (name == QLatin1String("dxt3")) {
    format = dxt::Format::Dxt3;
  } else if (name == QLatin1String("dxt5")) {
    format = dxt::Format::Dxt5;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int RunPatcher4(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  // Either flag anywhere in the list wins over every other argument, so "a.png --help b.dds"
  // prints the help and returns 0.
  if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
    out << kUsageText;
    return kConverted;
  }
  if (arguments.contains(QLatin1String("--version"))) {
    out << "patcher4 " << VELVANE_VERSION << '\n';
    return kConverted;
  }
  dxt::Format format = dxt::Format::Dxt5;
  if (arguments.size() != 3) {
    err << "patcher4: expected INPUT FORMAT OUTPUT (see patcher4 --help)\n";
    return kUsage;
  }
  if (!ParseFormat(arguments[1], format)) {
    err << "patcher4: unknown format '" << arguments[1] << "': use dxt1, dxt3 or dxt5\n";
    return kUsage;
  }
  const QString& input = arguments[0];
  const QString& output = arguments[2];

  const picture::Picture picture = velvane::picture::LoadPicture(input);
  if (!picture.ok()) {
    err << "patcher4: cannot convert " << input << ": " << picture.error << '\n';
    return kBadInput;
  }
  const QImage& image = picture.image;
  // The encoder takes rows without padding; 4-byte pixels need none, but say so.
  std::vector<std::uint8_t> packed;
  const std::uint8_t* pixels = image.constBits();
  // The row width counts 4 bytes per pixel: a 10-pixel-wide image has rowBytes 40. Any other
  // bytesPerLine means each row is copied into `packed` without its padding, and the encoder reads
  // from there.
  const qsizetype rowBytes = static_cast<qsizetype>(image.width()) * 4;
  if (image.bytesPerLine() != rowBytes) {
    packed.resize(static_cast<std::size_t>(rowBytes) * image.height());
    for (int y = 0; y < image.height(); ++y) {
      std::copy_n(image.constScanLine(y), rowBytes, packed.begin() + y * rowBytes);
    }
    pixels = packed.data();
  }
  std::vector<std::uint8_t> texture;
  try {
    texture = dxt::MakeDdsFile(pixels, image.width(), image.height(), format);
  } catch (const std::bad_alloc&) {
    err << "patcher4: cannot convert " << input << ": there is not enough memory for it\n";
    return kBadInput;
  }

  const auto written = platform::WriteFileAtomically(
      output, QByteArray::fromRawData(reinterpret_cast<const char*>(texture.data()),
                                      static_cast<qsizetype>(texture.size())));
  if (!written) {
    err << "patcher4: " << written.error() << '\n';
    return kCannotWrite;
  }
  return kConverted;
}

}  // namespace velvane::patcher4
