#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: the emulator CMake and ctest use.
# Wine passes no QT_* variable to Windows programs, but turns WINEQT_x into QT_x, so each
# QT_x of ours is handed on that way. Qt's DLLs and the MinGW runtime are found through
# WINEPATH (VELVANE_WINE_DLL_PATH: Windows-style folders separated by ';').
set -euo pipefail
while IFS='=' read -r name value; do
  case "$name" in
    QT_*) export "WINE$name=$value" ;;
  esac
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)
if [[ -n "${VELVANE_WINE_DLL_PATH:-}" ]]; then
  export WINEPATH="${VELVANE_WINE_DLL_PATH}${WINEPATH:+;$WINEPATH}"
fi
export WINEDEBUG="${WINEDEBUG:--all}"
# A Windows program that the test starts (the stand-in converter, posterctl.exe) can outlive it
# under Wine: one killed while Wine was still starting it lingers. Wine hands such a child this
# script's own output streams, and ctest would then wait for them to close until its timeout,
# although the test has ended. So the program writes into files, which are passed on once it
# has ended; what lingers holds only those.
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$out" "$err"' EXIT
status=0
wine "$@" >"$out" 2>"$err" || status=$?
cat "$out"
cat "$err" >&2
exit "$status"
