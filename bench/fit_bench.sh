#!/usr/bin/env bash
# Times `posterctl import` of pictures of other sizes fitted to the poster (--fit cover and
# --fit contain) against a picture of the poster's own size, with the real patcher4 and
# template, and prints the best wall time of a few runs. The difference is the cost of
# reading the larger picture and fitting it. Not a test: nothing here runs in ctest or CI.
#
# Usage: bench/fit_bench.sh [RUNS]       (after scripts/build.sh; needs python3-pil)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
bin="$repo/build/bin"
for tool in posterctl patcher4 templateposter.package; do
  [ -e "$bin/$tool" ] || { echo "missing $bin/$tool: run scripts/build.sh first" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/Downloads" "$work/config"
cp "$bin/posterctl" "$bin/patcher4" "$bin/templateposter.package" "$work/app/"

# Photographs stand-ins: smooth gradients with detail, as JPEG; an icon as PNG.
/usr/bin/python3 - "$work" <<'PY'
import sys
from PIL import Image, ImageDraw, ImageFilter
work = sys.argv[1]
def picture(w, h):
    im = Image.linear_gradient("L").resize((w, h)).convert("RGB")
    d = ImageDraw.Draw(im)
    for i in range(0, w, max(1, w // 40)):
        d.line([(i, 0), (w - i, h)], fill=(200, 80, 40), width=max(1, w // 400))
    return im.filter(ImageFilter.SMOOTH)
picture(256, 512).save(f"{work}/poster.bmp")
picture(1024, 768).save(f"{work}/photo-1024x768.jpg", quality=92)
picture(4000, 3000).save(f"{work}/photo-4000x3000.jpg", quality=92)
picture(100, 100).save(f"{work}/icon-100x100.png")
PY

best() {  # best wall time in ms of $runs runs of the command
  local best=999999 start end ms
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    [ "$ms" -lt "$best" ] && best=$ms
  done
  echo "$best"
}

export HOME="$work" XDG_CONFIG_HOME="$work/config"
printf '%-22s %-10s %10s\n' picture fit "best ms"
for picture in poster.bmp photo-1024x768.jpg photo-4000x3000.jpg icon-100x100.png; do
  fits=(cover contain)
  [ "$picture" = poster.bmp ] && fits=(none)
  for fit in "${fits[@]}"; do
    args=(--downloads "$work/Downloads" import --image "$work/$picture" --yes --name Bench)
    [ "$fit" != none ] && args+=(--fit "$fit")
    printf '%-22s %-10s %10s\n' "$picture" "$fit" "$(best "$work/app/posterctl" "${args[@]}")"
  done
done
