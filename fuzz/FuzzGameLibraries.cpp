// The readers of a Steam library list (libraryfolders.vdf) and a Lutris game configuration.
#include "FuzzSupport.h"
#include "settings/LauncherFiles.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  SteamLibraryPaths(bytes);
  LutrisGamePrefix(bytes, QStringLiteral("/home/player"));
  return 0;
}
