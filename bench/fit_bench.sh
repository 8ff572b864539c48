#!/usr/bin/env bash
# The whole `posterctl import --fit cover` of camera photographs (4, 12, 24 and 48
# megapixels, and a 20-megapixel phone photo stored on its side) against ImageMagick's own
# resize-and-crop to 256 x 512 with its DXT5 output, side by side in one run: the best wall
# time of a few runs and the peak memory (largest resident set of the run, from
# /usr/bin/time) of each, and the ratio. posterctl's run includes everything: reading and
# fitting the photo, patcher4's DXT5 encoding with the smaller levels, and writing the
# poster. ImageMagick also writes the smaller levels. Not a test: nothing here runs in ctest
# or CI.
#
# Then the main window's pauses while a 24 and a 48 megapixel photo is chosen and fitted
# (bench/WindowPauses.cpp).
#
# Usage: bench/fit_bench.sh [RUNS]       (after scripts/build.sh; installs imagemagick,
#                                         python3-pil and xvfb with apt-get the first time)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
bin="$repo/build/bin"
for tool in posterctl patcher4 templateposter.package; do
  [ -e "$bin/$tool" ] || { echo "missing $bin/$tool: run scripts/build.sh first" >&2; exit 1; }
done
missing=()
for p in imagemagick python3-pil time bc xvfb; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
magick=/usr/bin/convert  # ImageMagick's own, whatever else is first on the PATH

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/Downloads" "$work/config"
cp "$bin/posterctl" "$bin/patcher4" "$bin/templateposter.package" "$work/app/"

# Photograph stand-ins with a photo's detail and noise (so JPEG sizes are a camera's):
# smooth fractal clouds, fine lines, and grain at full size. The phone photo is stored
# landscape with the orientation tag 6 (turn a quarter clockwise), as phones store portraits.
/usr/bin/python3 - "$work" <<'PY'
import sys, random
from PIL import Image, ImageDraw, ImageFilter
work = sys.argv[1]
random.seed(7)
def photo(w, h):
    small = Image.effect_mandelbrot((w // 16, h // 16), (-2.2, -1.2, 1.0, 1.2), 60).convert("RGB")
    im = small.resize((w, h), Image.BICUBIC)
    d = ImageDraw.Draw(im)
    for _ in range(200):
        x, y = random.randrange(w), random.randrange(h)
        d.line([(x, y), (x + random.randrange(-w // 8, w // 8), y + random.randrange(h // 8))],
               fill=(random.randrange(256), random.randrange(256), random.randrange(256)),
               width=max(1, w // 1000))
    grain = Image.effect_noise((w, h), 24).convert("RGB")
    return Image.blend(im, grain, 0.12)
sizes = {"4mp": (2448, 1632), "12mp": (4032, 3024), "24mp": (6000, 4000), "48mp": (8064, 6048)}
for name, (w, h) in sizes.items():
    photo(w, h).save(f"{work}/{name}.jpg", quality=92)
exif = Image.Exif()
exif[0x0112] = 6
photo(6028, 3391).save(f"{work}/20mp-phone.jpg", quality=92, exif=exif.tobytes())
PY

# Best wall time (ms) and best processor time (user + system, ms) of $runs runs, and the
# peak resident set (MB) of the last one. On a loaded machine the processor time is the
# steadier figure.
measure() {
  local best=999999 bestcpu=999999 peak=0 start end ms cpu
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    /usr/bin/time -f '%M %U %S' -o "$work/rss" "$@" >/dev/null 2>&1 ||
      { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    [ "$ms" -lt "$best" ] && best=$ms
    read -r kb user sys <"$work/rss"
    cpu=$(echo "($user + $sys) * 1000 / 1" | bc)
    [ "$cpu" -lt "$bestcpu" ] && bestcpu=$cpu
    peak=$((kb / 1024))
  done
  echo "$best $bestcpu $peak"
}

export HOME="$work" XDG_CONFIG_HOME="$work/config"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
printf '%-15s %8s %8s %7s %8s %8s %7s %8s %8s\n' photo "ours ms" "ours cpu" "ours MB" \
  "IM ms" "IM cpu" "IM MB" "time/IM" "cpu/IM"
for photo in 4mp 12mp 20mp-phone 24mp 48mp; do
  read -r ours_ms ours_cpu ours_mb < <(measure "$work/app/posterctl" --downloads \
    "$work/Downloads" import --image "$work/$photo.jpg" --yes --name Bench --fit cover)
  read -r im_ms im_cpu im_mb < <(measure "$magick" "$work/$photo.jpg" -auto-orient \
    -resize '256x512^' -gravity center -extent 256x512 -define dds:compression=dxt5 \
    "$work/im.dds")
  printf '%-15s %8s %8s %7s %8s %8s %7s %8.2f %8.2f\n' "$photo.jpg" "$ours_ms" "$ours_cpu" \
    "$ours_mb" "$im_ms" "$im_cpu" "$im_mb" "$(echo "scale=3; $ours_ms / $im_ms" | bc)" \
    "$(echo "scale=3; $ours_cpu / $im_cpu" | bc)"
done

# The window while a photo is chosen, previewed, framed (three moves) and fitted, under
# Xvfb: the longest time it did not answer, the window thread's own processor time in that
# pause, and the most processor time it spent between two 5 ms ticks.
cmake --build "$repo/build" --target window_pauses >/dev/null
echo
printf '%-15s %9s %12s %14s %14s\n' photo "total ms" "longest ms" "its cpu ms" "most cpu ms"
for photo in 24mp 48mp; do
  read -r total longest its most < <(xvfb-run -a "$bin/window_pauses" "$work/$photo.jpg" \
    2>/dev/null)
  printf '%-15s %9s %12s %14s %14s\n' "$photo.jpg" "$total" "$longest" "$its" "$most"
done
