// The reader of Wine's registry files, with the keys start-up looks for and with a key
// and value name taken from the input itself (before its first two NUL bytes).
#include "FuzzSupport.h"
#include "platform/WineRegistryFile.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes = fuzz::Bytes(data, size);
  QString key = QStringLiteral("Software\\EA GAMES\\The Sims 2");
  QString value = QStringLiteral("DisplayName");
  if (const qsizetype cut = bytes.indexOf('\0'); cut >= 0) {
    const qsizetype second = bytes.indexOf('\0', cut + 1);
    if (second >= 0) {
      key = QString::fromUtf8(bytes.left(cut));
      value = QString::fromUtf8(bytes.mid(cut + 1, second - cut - 1));
      bytes = bytes.mid(second + 1);
    }
  }
  const platform::RegistryLookup found = platform::LookUpRegistryValue(bytes, key, value);
  fuzz::Require(!found.valueFound || found.keyFound);
  platform::RegistryHasKey(bytes, key);
  platform::LookUpRegistryValue(
      bytes,
      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
      QStringLiteral("Personal"));
  return 0;
}
