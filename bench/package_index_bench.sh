#!/usr/bin/env bash
# Times reading a crafted large poster package, as `posterctl list` (and the manager's card)
# reads it: index, directory of compressed files, object and scenegraph. The package holds N
# small text resources, every one listed in its directory of compressed files, as a damaged or
# hostile package may; N doubles from row to row. Prints N, the file's size, the best wall
# time of `posterctl list` over RUNS runs, and the ratio to the row above: about 2 when the
# reading is linear, 4 when it is quadratic. A second table does the same for an index of N
# entries that all name one directory of N records. Not a test: nothing here runs in ctest.
#
# Usage: bench/package_index_bench.sh [RUNS] [LARGEST_N]   (after scripts/build.sh posterctl)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
largest="${2:-160000}"
posterctl="$repo/build/bin/posterctl"
[ -x "$posterctl" ] || { echo "missing $posterctl: run scripts/build.sh posterctl" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$posterctl" "$work" "$runs" "$largest" <<'PY'
import os, struct, subprocess, sys, time
posterctl, work, runs, largest = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
STR, DIR, LOCAL = 0x53545223, 0xE86B1EEF, 0xFFFFFFFF

def package(n):
    # Header, n bodies of 8 bytes, the directory (20-byte records), then the index (24-byte
    # entries with resource ids).
    bodies = b"".join(struct.pack("<II", i, 0) for i in range(n))
    directory = b"".join(struct.pack("<5I", STR, LOCAL, i, 0, 8) for i in range(n))
    first = 96
    dir_at = first + len(bodies)
    index_at = dir_at + len(directory)
    index = b"".join(struct.pack("<6I", STR, LOCAL, i, 0, first + 8 * i, 8) for i in range(n))
    index += struct.pack("<6I", DIR, DIR, 0x286B1F03, 0, dir_at, len(directory))
    count = n + 1
    header = bytearray(96)
    header[0:4] = b"DBPF"
    struct.pack_into("<II", header, 4, 1, 1)
    struct.pack_into("<IIII", header, 32, 7, count, index_at, 24 * count)
    struct.pack_into("<I", header, 60, 2)
    return bytes(header) + bodies + directory + index

def repeated_directory(n):
    directory = b"".join(struct.pack("<5I", STR, LOCAL, i, 0, 8) for i in range(n))
    index_at = 96 + len(directory)
    index = struct.pack("<6I", DIR, DIR, 0x286B1F03, 0, 96, len(directory)) * n
    header = bytearray(96)
    header[0:4] = b"DBPF"
    struct.pack_into("<II", header, 4, 1, 1)
    struct.pack_into("<IIII", header, 32, 7, n, index_at, 24 * n)
    struct.pack_into("<I", header, 60, 2)
    return bytes(header) + directory + index

def table(title, make, first, last):
    print(title)
    print(f"{'entries':>8} {'bytes':>10} {'list (s)':>9} {'ratio':>6}")
    n, previous = first, None
    while n <= last:
        downloads = os.path.join(work, title[:3] + str(n), "Downloads")
        posters = os.path.join(downloads, "Velvane Posters")
        os.makedirs(posters)
        data = make(n)
        with open(os.path.join(posters, "Big.slot01.package"), "wb") as f:
            f.write(data)
        best = None
        for _ in range(runs):
            start = time.perf_counter()
            subprocess.run([posterctl, "list", "--downloads", downloads], check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            took = time.perf_counter() - start
            best = took if best is None else min(best, took)
        ratio = f"{best / previous:6.2f}" if previous else "      "
        print(f"{n:8d} {len(data):10d} {best:9.3f} {ratio}", flush=True)
        previous, n = best, n * 2

table("Resources listed in the directory of compressed files", package, 10000, largest)
# Kept small: before the directories read were bounded, 4,000 took seconds and 20,000 would
# have held gigabytes.
table("DIR entries naming one directory", repeated_directory, 1000, min(8000, largest))
PY
