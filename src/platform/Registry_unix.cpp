/*
 * No native registry here: callers get a null reader.
 */
#include "platform/Registry.h"

namespace velvane::platform {

std::unique_ptr<RegistryReader> OpenNativeRegistry() { return nullptr; }

}  // namespace velvane::platform
