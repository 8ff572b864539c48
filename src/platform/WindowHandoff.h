#pragma once

#include <QString>

namespace velvane::platform {

// The name under which the open window listens for pictures that later starts hand to it
// (a QLocalServer name): one per user, so players sharing a computer never reach each
// other's window.
QString WindowHandoffName();

}  // namespace velvane::platform
