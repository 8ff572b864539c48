#pragma once

// The generator keys scenegraph resources with the same name hashes the core reads them by.
#include "package/ScenegraphKeys.h"

namespace velvane::templategen {

using velvane::Crc24;
using velvane::Crc32;
using velvane::ScenegraphInstance;
using velvane::ScenegraphResourceId;

}  // namespace velvane::templategen
