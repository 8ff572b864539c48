#!/usr/bin/env bash
# Times the search for the game through the Wine prefixes of a player's home: a home made
# here with 50 prefixes (Steam compatdata, Lutris, Bottles, Heroic, PlayOnLinux, ~/.wine),
# each with registry files of a real prefix's size (system.reg about 2 MB, user.reg about
# 200 KB), two of them holding the game. Prints the best wall time of `posterctl where` with
# that home and with an empty one; the difference is the search. Not a test: nothing here
# runs in ctest or CI.
#
# Usage: bench/game_search_bench.sh [RUNS] [PREFIXES]   (after scripts/build.sh posterctl)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
count="${2:-50}"
posterctl="$repo/build/bin/posterctl"
[ -x "$posterctl" ] || { echo "missing $posterctl: run scripts/build.sh posterctl" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$work/home" "$count" <<'PY'
import os, sys, random
home, count = sys.argv[1], int(sys.argv[2])
random.seed(7)
def reg(path, root, keys, extra):
    lines = ["WINE REGISTRY Version 2", ";; All keys relative to \\\\" + root, "", "#arch=win64", ""]
    lines += extra
    i = 0
    size = sum(len(l) for l in lines)
    while size < keys:
        key = "[Software\\\\Classes\\\\CLSID\\\\{%08X-0000-0000-C000-%012X}\\\\InprocServer32] 1700000000" % (i, i)
        vals = ['#time=1da2b3c4d5e6f70', '@="C:\\\\windows\\\\system32\\\\ole%d.dll"' % i,
                '"ThreadingModel"="Both"', ""]
        lines.append(key); lines += vals
        size += len(key) + sum(len(v) for v in vals)
        i += 1
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
def prefix(p, user, userkeys=(), systemkeys=()):
    os.makedirs(p + "/drive_c/users/%s/Documents" % user, exist_ok=True)
    os.makedirs(p + "/dosdevices", exist_ok=True)
    os.symlink("../drive_c", p + "/dosdevices/c:")
    shell = ["[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000",
             '"Personal"="C:\\\\users\\\\%s\\\\Documents"' % user, ""]
    reg(p + "/user.reg", "User\\\\S-1-5-21-0-0-0-1000", 200_000, shell + list(userkeys))
    reg(p + "/system.reg", "Machine", 2_000_000, list(systemkeys))
legacy = ["[Software\\\\Electronic Arts\\\\The Sims 2 Ultimate Collection 25] 1738300000",
          '"DisplayName"="Los Sims 2 Legado"', ""]
uc = ["[Software\\\\Wow6432Node\\\\EA GAMES\\\\The Sims 2] 1700000000",
      '"DisplayName"="The Sims\\x2122 2 Ultimate Collection"', ""]
steam = home + "/.local/share/Steam/steamapps/compatdata"
made = 0
def take():
    global made
    made += 1
    return made <= count
if take(): prefix(home + "/.wine", "player")
if take():
    prefix(steam + "/3314070/pfx", "steamuser", legacy)
    os.makedirs(steam + "/3314070/pfx/drive_c/users/steamuser/Documents/EA Games/Los Sims 2 Legado/Downloads")
lutris = home + "/.config/lutris/games"
os.makedirs(lutris, exist_ok=True)
for n in range(3):
    if take():
        prefix(home + "/Games/game%d" % n, "player")
        open(lutris + "/game%d.yml" % n, "w").write("game:\n  exe: x.exe\n  prefix: ~/Games/game%d\nwine:\n  version: lutris\n" % n)
for n in range(3):
    if take(): prefix(home + "/.local/share/bottles/bottles/bottle%d" % n, "player", (), uc if n == 0 else ())
heroic = home + "/.config/heroic/GamesConfig"
os.makedirs(heroic, exist_ok=True)
for n in range(2):
    if take():
        prefix(home + "/Games/Heroic/Prefixes/default/game%d/pfx" % n, "steamuser")
        open(heroic + "/game%d.json" % n, "w").write('{"game%d": {"winePrefix": "%s/Games/Heroic/Prefixes/default/game%d"}}' % (n, home, n))
if take(): prefix(home + "/.PlayOnLinux/wineprefix/pol", "player")
appid = 200000
while made < count:
    made += 1
    appid += random.randint(10, 90000)
    prefix(steam + "/%d/pfx" % appid, "steamuser")
PY
mkdir -p "$work/empty"

best() {  # best wall time in ms of $runs runs of posterctl where with HOME=$1
  local best=999999 start end ms
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    env -u WINEPREFIX HOME="$1" XDG_CONFIG_HOME="$1/.config" XDG_DATA_HOME="$1/.local/share" \
      "$posterctl" where >/dev/null 2>&1 || true
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    [ "$ms" -lt "$best" ] && best=$ms
  done
  echo "$best"
}

prefixes=$(env -u WINEPREFIX HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" "$posterctl" where | grep -c ': \(no Wine prefix\|the game\|found \)' || true)
with=$(best "$work/home")
without=$(best "$work/empty")
printf 'prefixes looked at                 %6s\n' "$prefixes"
printf 'posterctl where, %3s prefixes (ms) %6s\n' "$count" "$with"
printf 'posterctl where, no prefix (ms)    %6s\n' "$without"
printf 'search (ms)                        %6s\n' "$((with - without))"
