#!/usr/bin/env python3
"""The layering check names each fault in a small tree, and passes a tree in floors."""
import os
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]


def run(files, guide_rooms):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        guide = os.path.join(root, "guide.md")
        with open(guide, "w", encoding="utf-8") as f:
            f.write("```\n" + "".join(f"src/{room}/    what it holds\n" for room in guide_rooms)
                    + "```\n")
        done = subprocess.run([sys.executable, CHECKER, "--guide", guide,
                               os.path.join(root, "src")], capture_output=True, text=True)
        return done.returncode, done.stdout


CASES = [
    # (name, files, rooms in the guide from the floor up, exit code, words the output holds)
    ("floors kept", {"base/R.h": "", "core/C.cpp": '#include "base/R.h"\n'},
     ["base", "core"], 0, ["2 rooms, 1 arrows"]),
    ("an include running up", {"base/R.h": '#include "core/C.h"\n', "core/C.h": ""},
     ["base", "core"], 1, ["src/base/ includes src/core/, a room above it: base/R.h"]),
    ("rooms including each other",
     {"base/R.h": '#include "core/C.h"\n', "core/C.h": '#include "base/R.h"\n'},
     ["base", "core"], 1, ["src/base/ and src/core/ include each other"]),
    ("a room the guide does not draw", {"base/R.h": "", "extra/E.h": '#include "base/R.h"\n'},
     ["base"], 1, ["src/extra/ is not in the guide's layout of the source"]),
    ("an include of a room's own files is no arrow", {"base/R.h": '#include "base/S.h"\n'},
     ["base"], 0, ["1 rooms, 0 arrows"]),
]

failed = 0
for name, files, rooms, code, words in CASES:
    got_code, out = run(files, rooms)
    if got_code != code or any(w not in out for w in words):
        failed += 1
        print(f"FAIL {name}: exit {got_code}, expected {code}; output:\n{out}")
    else:
        print(f"ok   {name}")
sys.exit(1 if failed else 0)
