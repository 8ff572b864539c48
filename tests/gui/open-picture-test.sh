#!/usr/bin/env bash
# The window program started with a picture, as the file manager's "Open with" starts it, on a
# virtual screen: the picture is taken; a second start hands its picture to the open window and
# ends; after the window is killed, its socket left behind does not stop the next start.
# Usage: open-picture-test.sh <velvane-posters> <picture 256 x 512>
set -euo pipefail
program=$1
sample=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    { kill "$pid" && wait "$pid"; } 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A copy of the program in an application folder of its own, and a Wine prefix in which the
# game has run, so start-up finds its Downloads folder and has nothing to say (a message of
# start-up comes before the picture's questions).
mkdir -p "$work/app" "$work/home" "$work/config" "$work/runtime" "$work/pictures"
chmod 700 "$work/runtime"
cp "$program" "$work/app/"
prefix=$work/prefix
mkdir -p "$prefix/dosdevices" "$prefix/drive_c/users/player/Documents/EA Games/The Sims 2/Downloads"
ln -s ../drive_c "$prefix/dosdevices/c:"
printf '%s\n' 'WINE REGISTRY Version 2' '' '#arch=win64' '' \
  '[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders] 1700000000' \
  '"Personal"="C:\\users\\player\\Documents"' >"$prefix/user.reg"
printf '%s\n' 'WINE REGISTRY Version 2' '' '#arch=win64' '' \
  '[Software\\Wow6432Node\\EA GAMES\\The Sims 2] 1700000000' \
  '"DisplayName"="The Sims 2"' >"$prefix/system.reg"
for name in first second third; do cp "$sample" "$work/pictures/$name.bmp"; done

export HOME=$work/home WINEPREFIX=$prefix VELVANE_SETTINGS_ROOT=$work/config \
  XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
settings=$work/config/KELDORWICK/KELDORWICK.ini

# Waits until the remembered picture is $1.
remembered() {
  for _ in $(seq 100); do
    grep -qxF "WFXMP1PATH=$1" "$settings" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the window did not take $1 (settings: $(cat "$settings" 2>/dev/null))"
}

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")

# Started from the pictures folder with a relative name, as a terminal player would.
(cd "$work/pictures" && exec "$work/app/velvane-posters" first.bmp) >"$work/window.log" 2>&1 &
window=$!
pids+=($window)
remembered "$work/pictures/first.bmp"
cmp -s "$work/pictures/first.bmp" "$work/app/wfx1.bmp" || fail "the working bitmap is not the picture"

# A second start hands its picture over and ends at once.
timeout 20 "$work/app/velvane-posters" "$work/pictures/second.bmp" ||
  fail "the second start did not end by handing its picture over"
remembered "$work/pictures/second.bmp"
kill -0 "$window" || fail "the open window ended"

# Killed, the window leaves its socket behind; the next start opens a window all the same.
{ kill -9 "$window" && wait "$window"; } 2>/dev/null || true
[[ -S $work/runtime/velvane-posters.socket ]] || fail "no socket was left to test with"
"$work/app/velvane-posters" "$work/pictures/third.bmp" >/dev/null 2>&1 &
pids+=($!)
remembered "$work/pictures/third.bmp"
sleep 0.5
kill -0 "${pids[-1]}" || fail "the start after a killed window did not stay open"
echo "PASS"
