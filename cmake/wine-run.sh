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
exec wine "$@"
