#pragma once

#include <QString>

namespace velvane::platform {

// Whether the game runs on this machine. The game holds its cache files open while it runs
// and writes them when it quits, so a change made meanwhile is lost or refused.

// The name of a running program of the game ("Sims2EP9.exe"): the base game, an expansion or
// stuff pack, or the launcher of the collections, found among this user's processes (under
// Wine, the Windows programs it runs). Empty when none is found.
QString RunningGameProgram();

// Whether another program holds `path` open in a way that keeps it from being replaced.
// Windows tells (a share mode that denies others); other systems have no such lock, and
// this is false there.
bool HeldOpenElsewhere(const QString& path);

// Whether `programName` (a file name, with or without a folder in either kind of slash) is
// one of the game's programs: Sims2.exe, Sims2EPn.exe, Sims2SPn.exe, Sims2RPC.exe.
bool IsGameProgramName(const QString& programName);

}  // namespace velvane::platform
