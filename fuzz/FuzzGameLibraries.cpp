// The readers of the launchers' files: a Steam library list (libraryfolders.vdf), a Lutris
// game configuration and Bottles' data.yml (YAML), a Heroic game configuration (JSON).
#include "FuzzSupport.h"
#include "games/LauncherFiles.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  const QString home = QStringLiteral("/home/player");
  SteamLibraryPaths(bytes);
  static_cast<void>(LutrisGamePrefix(bytes, home));
  static_cast<void>(BottlesCustomPath(bytes, home));
  static_cast<void>(HeroicGamePrefixes(bytes, home));
  return 0;
}
