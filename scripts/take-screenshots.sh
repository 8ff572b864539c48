#!/usr/bin/env bash
# Takes a screenshot of each window under Xvfb into assets/screenshots/ (shown in the README).
# The program runs from a copy of the application folder, with a Wine prefix of its own
# holding a few posters, so the pictures never depend on this machine's game or settings.
# Needs a build (scripts/build.sh) and Debian's xvfb, xdotool and python3-pil.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/screenshots
program=build/bin/velvane-posters
[ -x "$program" ] || { echo "Build first: bash scripts/build.sh" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The application folder, with the sample picture as the working bitmap.
app=$work/app
mkdir -p "$app"
cp "$program" "$app/"
cp -r build/bin/tutorial "$app/"
cp assets/sample-poster.bmp "$app/wfx1.bmp"
cp assets/sample-poster.bmp "$work/sunset.bmp"

# A Wine prefix in which the game is installed, with three posters in its Downloads folder.
prefix=$work/prefix
documents="$prefix/drive_c/users/player/Documents"
posters="$documents/EA Games/The Sims 2/Downloads/Velvane Posters"
mkdir -p "$prefix/dosdevices" "$posters"
ln -s ../drive_c "$prefix/dosdevices/c:"
cat >"$prefix/user.reg" <<'EOF'
WINE REGISTRY Version 2
;; All keys relative to \\User\\S-1-5-21-0-0-0-1000

#arch=win64

[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders] 1700000000
"Personal"="C:\\users\\player\\Documents"
EOF
cat >"$prefix/system.reg" <<'EOF'
WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Wow6432Node\\EA GAMES\\The Sims 2] 1700000000
"DisplayName"="The Sims 2"
EOF
# Real posters, made by posterctl with the built converter and template, so the manager has
# pictures to show.
for tool in posterctl patcher4 templateposter.package; do cp "build/bin/$tool" "$app/"; done
/usr/bin/python3 - "$work" <<'EOF'
import sys
from PIL import Image, ImageDraw
for name, top, bottom in (("rose", (236, 120, 150), (120, 40, 80)),
                          ("moon", (30, 40, 90), (8, 10, 30))):
    image = Image.new("RGB", (256, 512))
    draw = ImageDraw.Draw(image)
    for y in range(512):
        t = y / 511
        draw.line([(0, y), (256, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    draw.ellipse((78, 140, 178, 240), fill=(250, 244, 233))
    image.save(f"{sys.argv[1]}/{name}.png")
EOF
for poster in "sunset.bmp|Sunset|03|1000|7|4" "rose.png|Rose Garden|01|1200|5|8" \
              "moon.png|Moonrise|10|800|3|9"; do
  IFS='|' read -r picture name slot price fun room <<<"$poster"
  HOME=$work/home XDG_CONFIG_HOME=$work/import-config "$app/posterctl" \
    --downloads "$documents/EA Games/The Sims 2/Downloads" import --image "$work/$picture" \
    --name "$name" --author Velvane --slot "$slot" --price "$price" --fun "$fun" \
    --room "$room" >/dev/null
done
rm -f "$app/posterctl" "$app/patcher4" "$app/wfx1.dds"
cp assets/sample-poster.bmp "$app/wfx1.bmp"

# The remembered picture, where the settings store keeps it on Linux.
mkdir -p "$work/config/KELDORWICK"
printf '[OPTION]\nWFXMP1PATH=%s\nCHECK=1\n' "$work/sunset.bmp" >"$work/config/KELDORWICK/KELDORWICK.ini"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1

export DISPLAY=$display HOME=$work/home WINEPREFIX=$prefix XDG_CONFIG_HOME=$work/config \
  XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$app/velvane-posters" >/dev/null 2>&1 &
pids+=($!)

# Grabs the window named $1 into $2.
grab() {
  local window geometry
  window=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  sleep 0.5
  geometry=$(xdotool getwindowgeometry --shell "$window")
  eval "$geometry"
  /usr/bin/python3 - "$X" "$Y" "$WIDTH" "$HEIGHT" "$2" <<'EOF'
import sys
from PIL import ImageGrab
x, y, w, h = map(int, sys.argv[1:5])
ImageGrab.grab(xdisplay=None).crop((x, y, x + w, y + h)).save(sys.argv[5])
EOF
  echo "$2: ${WIDTH} x ${HEIGHT}"
}

mkdir -p "$out"
main=$(xdotool search --sync --onlyvisible --name '^Velvane Posters$' | head -1)
# Give the poster a name, as a player would before importing.
xdotool mousemove --window "$main" 80 233 click --repeat 3 1
xdotool type --delay 20 "Sunset"
xdotool mousemove --window "$main" 80 273 click --repeat 3 1
xdotool type --delay 20 "Velvane"
xdotool mousemove --window "$main" 300 300
grab "Velvane Posters" "$out/main-window.png"

xdotool mousemove --window "$main" 84 462 click 1
# The pointer over an entry: the manager shows that poster's picture.
manager=$(xdotool search --sync --onlyvisible --name '^Poster Manager' | head -1)
xdotool mousemove --window "$manager" 200 52
grab "Poster Manager – Velvane Posters" "$out/poster-manager.png"
