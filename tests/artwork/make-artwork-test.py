#!/usr/bin/env python3
"""scripts/make-artwork.py's languages: its English drawing is the pictures in assets/, byte
for byte; its texts are those the program translates; a language's pictures are drawn from
its finished translations alone, into a folder that holds exactly the pictures whose words
differ from English; and a text too wide or with too many lines for its place is refused,
named with its width and its room, with nothing written.

Usage: make-artwork-test.py   (exits 0 when every case holds, 1 naming the faults)
"""
import json
import os
import re
import runpy
import subprocess
import sys
import tempfile
import types

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "make-artwork.py")
sys.dont_write_bytecode = True  # no __pycache__ in scripts/
# The script's functions, loaded as a module without running its main().
artwork = types.SimpleNamespace(**runpy.run_path(SCRIPT, run_name="make_artwork"))
faults = []


def expect(condition, what):
    if not condition:
        faults.append(what)


def ts_file(folder, code, messages):
    """A Qt Linguist file with an Artwork context: (source, translation, type) triples."""
    entries = "".join(
        f"<message><source>{source}</source>"
        f"<translation{f' type={kind!r}' if kind else ''}>{text}</translation></message>\n"
        for source, text, kind in messages)
    path = os.path.join(folder, f"velvane_{code}.ts")
    with open(path, "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                   f'<TS version="2.1" language="{code}">\n'
                   f"<context><name>Artwork</name>\n{entries}</context>\n"
                   "<context><name>MainWindow</name><message><source>Import</source>"
                   "<translation>not the artwork's</translation></message></context>\n</TS>\n")
    return path


def draw(code, ts, out):
    run = subprocess.run([sys.executable, SCRIPT, "--language", code, "--ts", ts, "--out", out],
                         capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def english_is_the_pictures_in_assets():
    words = artwork.Words()
    for name, (image, options) in artwork.draw_pictures(words).items():
        with open(os.path.join(ROOT, "assets", name), "rb") as file:
            expect(artwork.encoded(image, name, options) == file.read(),
                   f"{name}: the script's English drawing differs from assets/{name}")
    expect(not words.problems, f"the English texts do not fit their places: {words.problems}")


def texts_are_those_the_program_translates():
    with open(os.path.join(ROOT, "src", "app", "ArtworkTexts.cpp"), encoding="utf-8") as file:
        program = {text.replace("\\n", "\n") for text in re.findall(
            r'QT_TRANSLATE_NOOP\("Artwork",\s*"((?:[^"\\]|\\.)*)"\)', file.read())}
    words = artwork.Words()
    artwork.draw_pictures(words)
    expect(set(words.drawn) == program,
           f"the script draws {sorted(words.drawn)}, the program translates {sorted(program)}")


def language_draws_its_finished_translations(folder):
    ts = ts_file(folder, "de", [
        ("Import", "Einfügen", ""),
        ("Browse", "Wählen", "unfinished"),
        ("Posters on", "Poster an", "vanished"),
        ("Your own picture,\nframed for the game.", "Ihr eigenes Bild,\ngerahmt für das Spiel.",
         ""),
    ])
    out = os.path.join(folder, "l10n")
    code, said = draw("de", ts, out)
    expect(code == 0, f"a fitting translation was refused:\n{said}")
    pictures = sorted(os.listdir(os.path.join(out, "de")))
    expect(pictures == ["artwork-texts.json", "background.jpg", "import-button.jpg"],
           f"the folder holds {pictures}, not the pictures whose words are translated")
    for name in ("background.jpg", "import-button.jpg"):
        mine, english = os.path.join(out, "de", name), os.path.join(ROOT, "assets", name)
        with artwork.Image.open(mine) as picture, artwork.Image.open(english) as model:
            expect((picture.format, picture.size, picture.mode) == (model.format, model.size,
                                                                    model.mode),
                   f"{name} is a {picture.format} {picture.size} {picture.mode} picture, the "
                   f"English one a {model.format} {model.size} {model.mode} one")
            expect(picture.tobytes() != model.tobytes(), f"{name} is drawn as the English one")
    with open(os.path.join(out, "de", "artwork-texts.json"), encoding="utf-8") as file:
        texts = json.load(file)["texts"]
    expect(texts.get("Import") == "Einfügen" and texts.get("Browse") == "Browse"
           and texts.get("Posters on") == "Posters on" and len(texts) == 10,
           f"the texts file says {texts}")
    for line in ('"Browse" is unfinished: drawn in English',
                 '"Posters on" is missing: drawn in English',
                 '"Poster Manager" is missing: drawn in English'):
        expect(line in said, f"the script did not say {line!r}:\n{said}")

    # Translated no more: the picture goes, and with nothing translated the folder too.
    ts = ts_file(folder, "de", [("Import", "Einfügen", "")])
    draw("de", ts, out)
    expect(sorted(os.listdir(os.path.join(out, "de"))) == ["artwork-texts.json",
                                                            "import-button.jpg"],
           "a picture whose translation was taken back stayed")
    ts = ts_file(folder, "de", [("Import", "", "unfinished")])
    code, said = draw("de", ts, out)
    expect(code == 0 and not os.path.exists(os.path.join(out, "de")),
           f"with nothing translated the language's folder stayed:\n{said}")


def text_that_does_not_fit_is_refused(folder):
    out = os.path.join(folder, "l10n")
    os.makedirs(os.path.join(out, "nl"))
    cases = [
        # (source, translation, what the refusal must say)
        ("Import", "Importeren en meer",
         re.compile(r'"Importeren en meer" \(for "Import", import-button\.jpg\) is \d+ px wide '
                    r"at 13 px, \d+ px wide at 12 px; its place has 79 px")),
        ("Visit our web site", "Bezoek onze website voor meer",
         re.compile(r'"Bezoek onze website voor meer" \(for "Visit our web site", banner\.gif\) '
                    r"is \d+ px wide at 11 px; its place has 128 px")),
        ("Poster Manager", "Poster\nbeheer",
         re.compile(r'"Poster\\nbeheer" \(for "Poster Manager", manager-button\.jpg\) has 2 '
                    r"lines; its place has room for 1")),
        ("Your own picture,\nframed for the game.", "Uw\neigen\nfoto",
         re.compile(r"has 3 lines; its place has room for 2")),
    ]
    for source, text, refusal in cases:
        ts = ts_file(folder, "nl", [(source, text, ""), ("Browse", "Kies", "")])
        code, said = draw("nl", ts, out)
        expect(code == 1 and refusal.search(said) and "not drawn: nl" in said,
               f"{text!r} for {source!r} was not refused as expected (exit {code}):\n{said}")
        expect(os.listdir(os.path.join(out, "nl")) == [],
               f"{text!r} was refused, yet pictures were written")


def one_size_smaller_where_the_face_has_room(folder):
    # "Przeglądaj" is wider than the browse button at 9 px bold, and fits at 8 px.
    ts = ts_file(folder, "pl", [("Browse", "Przeglądaj", "")])
    code, said = draw("pl", ts, os.path.join(folder, "l10n"))
    expect(code == 0 and "is drawn at 8 px, one less than the English 9 px" in said,
           f"the smaller size was not taken for the gold button:\n{said}")


english_is_the_pictures_in_assets()
texts_are_those_the_program_translates()
for case in (language_draws_its_finished_translations, text_that_does_not_fit_is_refused,
             one_size_smaller_where_the_face_has_room):
    with tempfile.TemporaryDirectory() as folder:
        case(folder)

for fault in faults:
    print(f"FAIL: {fault}\n")
print(f"make-artwork: {len(faults)} faults")
sys.exit(1 if faults else 0)
