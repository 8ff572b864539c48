#!/usr/bin/env python3
"""Checks that the rooms of src/ stand in floors: each includes only rooms below it.

The order of the rooms is the one the developers' guide draws under "Layout of the source"
(its lines that start with `src/<room>/`), so the guide and the tree cannot drift apart: a
room missing from the guide, an include from a lower room to a higher one, or two rooms that
reach each other is named and fails the check. Prints the figures of the layering.

    check-layers.py [--guide docs/developers.md] [SRC]
"""
import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^/"]+)/')
GUIDE_ROOM = re.compile(r"^src/([A-Za-z0-9_]+)/")


def rooms_in_guide(guide_path):
    order = []
    with open(guide_path, encoding="utf-8") as guide:
        for line in guide:
            match = GUIDE_ROOM.match(line)
            if match and match.group(1) not in order:
                order.append(match.group(1))
    return order


def includes_between_rooms(src):
    """{(from room, to room): [file, ...]} for every #include "room/..." across rooms."""
    rooms = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    arrows = collections.defaultdict(list)
    for room in sorted(rooms):
        for folder, _, files in os.walk(os.path.join(src, room)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for line in source:
                        match = INCLUDE.match(line)
                        if match and match.group(1) in rooms and match.group(1) != room:
                            arrows[(room, match.group(1))].append(os.path.relpath(path, src))
    return rooms, arrows


def problems(order, rooms, arrows):
    found = []
    for room in sorted(rooms - set(order)):
        found.append(f"src/{room}/ is not in the guide's layout of the source")
    floor = {room: i for i, room in enumerate(order)}
    for (low, high), files in sorted(arrows.items()):
        if low in floor and high in floor and floor[high] > floor[low]:
            found.append(f"src/{low}/ includes src/{high}/, a room above it: "
                         + ", ".join(sorted(set(files))))
    for (a, b) in sorted(arrows):
        if a < b and (b, a) in arrows:
            found.append(f"src/{a}/ and src/{b}/ include each other")
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", nargs="?", default=os.path.join(here, "..", "src"))
    parser.add_argument("--guide", default=os.path.join(here, "..", "docs", "developers.md"))
    args = parser.parse_args()

    order = rooms_in_guide(args.guide)
    rooms, arrows = includes_between_rooms(args.src)
    print(f"{len(rooms)} rooms, {len(arrows)} arrows between them, "
          f"{sum(len(files) for files in arrows.values())} includes across rooms")
    found = problems(order, rooms, arrows)
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
