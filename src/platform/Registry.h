#pragma once

#include <QString>
#include <memory>

namespace velvane::platform {

// The two predefined roots the tool reads, with their handle values.
enum class RegistryRoot : quint32 { CurrentUser = 0x80000001u, LocalMachine = 0x80000002u };

// Reads one value of a registry key as text. Every kind of failure (no such key or value, a
// key that cannot be opened) gives empty text; a text value comes back followed by the NUL
// that terminates it in the registry, so an empty stored text is a single NUL. Callers cut
// the result at its first NUL.
class RegistryReader {
 public:
  virtual ~RegistryReader() = default;
  virtual QString ReadRegistryString(RegistryRoot root, const QString& keyPath,
                                     const QString& valueName) const = 0;
};

// The system's own registry, or nothing on a system that has none (there the game's
// registry lives in a Wine prefix, read by WinePrefixRegistry).
std::unique_ptr<RegistryReader> OpenNativeRegistry();

}  // namespace velvane::platform
