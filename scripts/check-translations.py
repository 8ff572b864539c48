#!/usr/bin/env python3
"""Checks that every translation is complete for the source as it is now.

Usage: check-translations.py [--lupdate PATH] [--sources DIR]... TS_OR_FOLDER...

For each translations/velvane_<code>.ts (a folder stands for the velvane_*.ts in it), runs
lupdate over the sources into a temporary copy of the file, so the repository is never
touched, and reports each entry of the result that
  - is unfinished: new in the source, or not yet translated;
  - is vanished or obsolete: its text is no longer in the source;
  - has a placeholder (%1..%99, %n, %L1, %Ln) that the English text lacks, or lacks one the
    English text has (each plural form is checked on its own).
Exits 1 when any entry was reported, 2 when lupdate cannot run, 0 otherwise (also when there
is no translation yet).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def shown(path):
    """A path as the developer knows it: from the repository's root when it lies there."""
    relative = os.path.relpath(os.path.abspath(path), REPO)
    return os.path.abspath(path) if relative.startswith("..") else relative


def find_lupdate(given):
    for candidate in (given, "/usr/lib/qt6/bin/lupdate", shutil.which("lupdate")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def translation_files(arguments):
    """The .ts files named, and those in the folders named; a folder not there holds none."""
    files = []
    for argument in arguments:
        if not os.path.exists(argument) and not argument.endswith(".ts"):
            continue
        if os.path.isdir(argument):
            files += sorted(os.path.join(argument, name) for name in os.listdir(argument)
                            if name.startswith("velvane_") and name.endswith(".ts"))
        else:
            files.append(argument)
    return files


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def where(message, ts_folder):
    location = message.find("location")
    if location is None or not location.get("filename"):
        return ""
    path = os.path.normpath(os.path.join(ts_folder, location.get("filename")))
    return " (%s:%s)" % (shown(path), location.get("line", "?"))


def problems(updated_ts):
    """The faults of one lupdate'd .ts file, one line each."""
    found = []
    folder = os.path.dirname(updated_ts)
    for context in ElementTree.parse(updated_ts).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            entry = '%s: "%s"%s' % (name, source.replace("\n", "\\n"), where(message, folder))
            if kind in ("vanished", "obsolete"):
                found.append("%s: no longer in the source (%s)" % (entry, kind))
                continue
            if kind == "unfinished":
                found.append("%s: unfinished" % entry)
                continue
            forms = translation.findall("numerusform")
            texts = [form.text for form in forms] if forms else [translation.text]
            wanted = placeholders(source)
            for index, text in enumerate(texts):
                has = placeholders(text)
                if has == wanted:
                    continue
                label = " (plural form %d)" % (index + 1) if forms else ""
                missing = [p for p in wanted if p not in has]
                extra = [p for p in has if p not in wanted]
                said = []
                if missing:
                    said.append("lacks " + " ".join(missing))
                if extra:
                    said.append("has " + " ".join(extra) + " that the English text lacks")
                found.append("%s: the translation%s %s" % (entry, label, ", ".join(said)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--lupdate", help="Qt's lupdate (default: Qt 6's, then PATH's)")
    parser.add_argument("--sources", action="append",
                        help="a folder or file lupdate reads, once each (default: the "
                             "repository's src/)")
    parser.add_argument("translations", nargs="+", help="velvane_<code>.ts files or folders")
    args = parser.parse_args()

    sources = args.sources or [os.path.join(REPO, "src")]
    files = translation_files(args.translations)
    if not files:
        print("check-translations: no translations to check")
        return 0
    lupdate = find_lupdate(args.lupdate)
    if not lupdate:
        print("check-translations: lupdate was not found (Debian: qt6-l10n-tools)",
              file=sys.stderr)
        return 2

    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts in files:
            # The copy lies beside nothing of the repository; its locations still name the
            # source files, relative to the copy.
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-silent", *sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print("check-translations: lupdate failed on %s:\n%s" % (ts, run.stderr),
                      file=sys.stderr)
                return 2
            found = problems(copy)
            if found:
                failed = True
                print("%s: %d entr%s to mend:" % (shown(ts), len(found),
                                                  "y" if len(found) == 1 else "ies"))
                for line in found:
                    print("  " + line)
            else:
                print("%s: complete" % shown(ts))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
