#include <windows.h>

#include "platform/WindowHandoff.h"

namespace velvane::platform {

// Pipe names are seen by every session of the machine: the user's name and the session make
// it the player's own.
QString WindowHandoffName() {
  wchar_t user[256 + 1] = {};
  DWORD size = DWORD(sizeof(user) / sizeof(user[0]));
  if (!GetUserNameW(user, &size)) user[0] = 0;
  DWORD session = 0;
  ProcessIdToSessionId(GetCurrentProcessId(), &session);
  return QStringLiteral("velvane-posters-%1-%2").arg(QString::fromWCharArray(user)).arg(session);
}

}  // namespace velvane::platform
