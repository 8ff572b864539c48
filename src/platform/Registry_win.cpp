#include "platform/Registry.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velvane::platform {
namespace {

// Reading one value needs only the right to query values. Asking for more (write rights)
// makes the open fail for every account that may not write HKEY_LOCAL_MACHINE, and the
// game's name would then always be empty. The game is a 32-bit program and registers in
// the 32-bit view, which a 64-bit build must ask for; a 32-bit build sees it anyway.
#if defined(_WIN64)
constexpr REGSAM kReadAccess = KEY_QUERY_VALUE | KEY_WOW64_32KEY;
#else
constexpr REGSAM kReadAccess = KEY_QUERY_VALUE;
#endif

// A value larger than this is no folder name; it is read as absent.
constexpr DWORD kLargestValue = 1u << 20;

class WindowsRegistry final : public RegistryReader {
 public:
  QString ReadRegistryString(RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override {
    const HKEY rootKey = root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    // The wide calls: the 8-bit ones pass names through the system's code page, so a game
    // name or a Documents folder in Cyrillic or CJK on a Western Windows came back as "?".
    const std::wstring path = keyPath.toStdWString();
    const std::wstring name = valueName.toStdWString();

    HKEY key = nullptr;
    if (RegOpenKeyExW(rootKey, path.c_str(), 0, kReadAccess, &key) != ERROR_SUCCESS) return {};

    // First ask for the size only: with a size of 0 the call reads nothing and reports how
    // many bytes the value holds, its terminating NUL included.
    DWORD type = 0;
    BYTE probe[4] = {};
    DWORD size = 0;
    const LONG asked = RegQueryValueExW(key, name.c_str(), nullptr, &type, probe, &size);
    if ((asked != ERROR_SUCCESS && asked != ERROR_MORE_DATA) || size > kLargestValue) size = 0;

    // Room for one more character than asked: a value written without its NUL, or of an odd
    // number of bytes, still ends in one.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
    if (size > 0) {
      DWORD readType = REG_SZ;
      DWORD readSize = size;
      if (RegQueryValueExW(key, name.c_str(), nullptr, &readType,
                           reinterpret_cast<LPBYTE>(buffer.data()), &readSize) != ERROR_SUCCESS) {
        std::fill(buffer.begin(), buffer.end(), L'\0');
      }
    }
    RegCloseKey(key);
    // The text up to its first NUL, then the one NUL that ends it in the registry: an empty
    // stored text is a single NUL.
    if (size == 0) return {};
    const auto text = std::find(buffer.begin(), buffer.end(), L'\0');
    return QString::fromWCharArray(buffer.data(), static_cast<int>(text - buffer.begin())) +
           QChar(u'\0');
  }
};

}  // namespace

std::unique_ptr<RegistryReader> OpenNativeRegistry() { return std::make_unique<WindowsRegistry>(); }

}  // namespace velvane::platform
