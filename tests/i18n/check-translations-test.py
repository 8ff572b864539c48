#!/usr/bin/env python3
"""The translation checker on a small fixture: a faulty translation is refused with each of
its faults named, a complete one passes, and the files checked are left as they were.

Usage: check-translations-test.py CHECKER [LUPDATE]
"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
checker = sys.argv[1]
lupdate = ["--lupdate", sys.argv[2]] if len(sys.argv) > 2 else []
sources = os.path.join(here, "fixture", "source")
faults = []


def check(*translations):
    run = subprocess.run([sys.executable, checker, *lupdate, "--sources", sources, *translations],
                         capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def expect(condition, what, output):
    if not condition:
        faults.append("%s\n--- the checker said:\n%s" % (what, output))


faulty = os.path.join(here, "fixture", "faulty", "velvane_de.ts")
with open(faulty, "rb") as f:
    before = f.read()
code, said = check(faulty)
expect(code == 1, "the faulty translation passed (exit %d)" % code, said)
expect("faulty/velvane_de.ts: 6 entries" in said, "the file and the count are not named", said)
for line in ('"Copied %1 to %2." (', "): the translation lacks %2",
             '"Saved." (', "): the translation has %1 that the English text lacks",
             '"Not translated yet." (', '"New in the source." (',
             '"%n poster(s) in %L1" (', "the translation (plural form 1) lacks %n",
             '"No longer in the source.": no longer in the source (vanished)'):
    expect(line in said, "not said: " + line, said)
expect(said.count(": unfinished") == 2, "not two unfinished entries", said)
with open(faulty, "rb") as f:
    expect(f.read() == before, "the checked file was changed", said)

code, said = check(os.path.join(here, "fixture", "complete"))
expect(code == 0 and "complete/velvane_de.ts: complete" in said,
       "the complete translation was refused (exit %d)" % code, said)

with tempfile.TemporaryDirectory() as empty:
    code, said = check(empty)
    expect(code == 0, "no translation at all was refused", said)

for fault in faults:
    print("FAIL: " + fault)
sys.exit(1 if faults else 0)
