#!/usr/bin/python3
"""Draws the windows' artwork into assets/ (run it again after changing a colour or a text).

Languages: the buttons, the banner, the switch and the background carry words. With
--language CODE the script reads that language's "Artwork" texts from
translations/velvane_CODE.ts and draws its own pictures into assets/l10n/CODE/ (the same file
names; the program picks them by its language). After the translations change:

    scripts/make-artwork.py --all && cmake --build build && (cd build && ctest -R LanguageFit)

and commit assets/l10n/. --all does every translations/velvane_*.ts. A text that does not fit its place stops the
script (exit 1) with the text, its width and the room it has; an unfinished or missing
translation is drawn in English, and the script says so. The English pictures in assets/ are
made by running the script without options.

Every picture comes from the palette and fonts below, so the window background, the button
faces, the glyphs, the banner and the icon read as one design: a plum velvet header and
footer, a cream card for the fields on the left, and a papered wall on the right where the
poster preview hangs. The formats and sizes are fixed by the main window's layout.

Needs Debian's python3-pil and fonts-dejavu-core (run it with /usr/bin/python3 where another
python3 comes first on PATH).
"""

import argparse
import glob
import io
import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
TRANSLATIONS = os.path.join(ROOT, "translations")
L10N = os.path.join(ASSETS, "l10n")
# Beside each language's pictures: the texts they were drawn with, so a test can tell
# pictures that are older than their translations.
TEXTS_FILE = "artwork-texts.json"

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SANS_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
SANS = os.path.join(FONT_DIR, "DejaVuSans.ttf")
SERIF_BOLD = os.path.join(FONT_DIR, "DejaVuSerif-Bold.ttf")

PLUM_DARK = (46, 22, 58)
PLUM = (86, 40, 104)
PLUM_LIGHT = (128, 70, 146)
ROSE = (196, 86, 122)
GOLD = (217, 178, 106)
GOLD_DARK = (168, 128, 62)
CREAM = (250, 244, 233)
CARD = (255, 251, 244)
WALL = (236, 226, 233)
WALL_STRIPE = (228, 214, 224)
INK = (58, 40, 66)

# Where the main window's controls lie (pixels), so the artwork leaves room for them.
HEADER_BOTTOM = 46       # Command4 (27..44) sits inside the header band
CARD_RIGHT = 160         # the field column; the preview frame starts at 168
SLOT_RIBBON = (8, 369, 156, 400)  # white "Select Slot" label and Combo3
BACKGROUND_SIZE = (427, 481)


def font(path, size):
    return ImageFont.truetype(path, size)


class Room:
    """The place of a text in a picture, in pixels of the picture as saved: its width, the
    height of one line (None: not bounded), and how many lines it takes."""

    def __init__(self, width, height=None, lines=1):
        self.width, self.height, self.lines = width, height, lines


class Words:
    """The artwork's texts in one language, and what fitting them into their places found.

    English draws the texts as the drawing code has them; another language maps each English
    text to its translation. Every text is measured against its place, English too."""

    def __init__(self, translations=None):
        self.translations = translations or {}
        self.picture = ""   # the picture being drawn
        self.places = {}    # picture -> the English texts drawn into it
        self.drawn = {}     # English text -> the text drawn for it
        self.problems = []  # the texts that do not fit, one sentence each
        self.notes = []

    def __call__(self, source):
        text = self.translations.get(source, source)
        self.places.setdefault(self.picture, []).append(source)
        self.drawn[source] = text
        return text


_measure = ImageDraw.Draw(Image.new("L", (1, 1)))


def quoted(text):
    """A text in a message, its line break shown as \\n."""
    return '"' + text.replace("\n", "\\n") + '"'


def fitting_font(words, source, text, path, size, room, scale=1, smaller=False, centred=True):
    """The font to draw `text` (the words' text for `source`) with in `room`: at `size`, the
    English design's, or with `smaller` one pixel less when the text is too wide at `size`.

    Measured with the ink's box at the drawing's `scale`: a centred text needs the box's width,
    a text set from the left edge of its place the box's right edge. A text that fits at
    neither size is recorded in the words' problems (its picture is drawn all the same)."""
    what = f"{quoted(text)} (for {quoted(source)}, {words.picture})"
    lines = text.split("\n")
    if len(lines) > room.lines:
        words.problems.append(f"{what} has {len(lines)} lines; its place has room for {room.lines}")
        return font(path, size * scale)
    widths = []
    for points in ([size, size - 1] if smaller else [size]):
        text_font = font(path, points * scale)
        boxes = [_measure.textbbox((0, 0), line, font=text_font) for line in lines]
        width = max((b[2] - (b[0] if centred else 0)) / scale for b in boxes)
        height = max((b[3] - b[1]) / scale for b in boxes)
        widths.append(f"{math.ceil(width)} px wide at {points} px")
        if room.height is not None and height > room.height:
            words.problems.append(f"{what} is {math.ceil(height)} px high at {points} px; "
                                  f"its place has {math.floor(room.height)} px")
            return text_font
        if width <= room.width:
            if points != size:
                words.notes.append(f"{what} is drawn at {points} px, one less than the "
                                   f"English {size} px")
            return text_font
    words.problems.append(f"{what} is {', '.join(widths)}; its place has "
                          f"{math.floor(room.width)} px")
    return font(path, size * scale)


def vertical_gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGB", size, top)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour)
    return image


def velvet(size, top=PLUM, bottom=PLUM_DARK):
    """A plum gradient with a faint diagonal sheen, the look of the header and the banner."""
    image = vertical_gradient(size, top, bottom)
    sheen = Image.new("L", size, 0)
    draw = ImageDraw.Draw(sheen)
    width, height = size
    for x in range(-height, width, 9):
        draw.line([(x, height), (x + height, 0)], fill=14, width=3)
    sheen = sheen.filter(ImageFilter.GaussianBlur(2))
    light = Image.new("RGB", size, (255, 255, 255))
    return Image.composite(light, image, sheen)


def centred_text(draw, box, text, text_font, fill):
    left, top, right, bottom = box
    x0, y0, x1, y1 = draw.textbbox((0, 0), text, font=text_font)
    x = left + (right - left - (x1 - x0)) / 2 - x0
    y = top + (bottom - top - (y1 - y0)) / 2 - y0
    draw.text((x, y), text, font=text_font, fill=fill)


def frame_emblem(draw, box, line=GOLD, fill=PLUM, letter_fill=CREAM, letter_size=None):
    """A small gilt picture frame holding a V: the mark of the program."""
    left, top, right, bottom = box
    width = right - left
    draw.rectangle(box, fill=line)
    inset = max(2, width // 9)
    inner = (left + inset, top + inset, right - inset, bottom - inset)
    draw.rectangle(inner, fill=fill)
    size = letter_size or int((inner[3] - inner[1]) * 0.8)
    centred_text(draw, inner, "V", font(SERIF_BOLD, size), letter_fill)


def background(words):
    width, height = BACKGROUND_SIZE
    image = Image.new("RGB", BACKGROUND_SIZE, CREAM)
    draw = ImageDraw.Draw(image)

    # The papered wall on the right, behind the preview frame (168..426 from y 48).
    for x in range(CARD_RIGHT, width):
        stripe = (x - CARD_RIGHT) % 24 < 12
        draw.line([(x, HEADER_BOTTOM), (x, height)], fill=WALL_STRIPE if stripe else WALL)
    hint = font(SANS_BOLD, 13)
    centred_text(draw, (168, 230, 426, 250), "256 x 512", hint, (196, 178, 192))
    # Inside the preview frame's border (169..424), 4 pixels clear of it on each side.
    source = "your poster hangs here"
    text = words(source)
    centred_text(draw, (168, 252, 426, 270), text,
                 fitting_font(words, source, text, SANS, 11, Room(250, 18)), (186, 166, 182))

    # The cream card of the fields, with a gilt edge towards the wall.
    draw.rectangle((0, HEADER_BOTTOM, CARD_RIGHT, height), fill=CARD)
    draw.line([(CARD_RIGHT, HEADER_BOTTOM), (CARD_RIGHT, height)], fill=GOLD, width=2)

    # The header band: title on the left, room for help, minimize and close on the right.
    image.paste(velvet((width, HEADER_BOTTOM)), (0, 0))
    draw.line([(0, HEADER_BOTTOM), (width, HEADER_BOTTOM)], fill=GOLD, width=2)
    frame_emblem(draw, (10, 8, 40, 38))
    draw.text((48, 7), "Velvane", font=font(SERIF_BOLD, 17), fill=CREAM)
    draw.text((49, 27), "P O S T E R S", font=font(SANS_BOLD, 9), fill=GOLD)

    # The emblem of the card: an empty frame waiting for a picture, and what the tool does.
    frame_emblem(draw, (48, 66, 112, 130), letter_size=40)
    draw.line([(80, 58), (60, 67)], fill=GOLD_DARK, width=1)
    draw.line([(80, 58), (100, 67)], fill=GOLD_DARK, width=1)
    draw.ellipse((77, 55, 83, 61), fill=GOLD_DARK)
    # Two lines between the emblem and the ornament below it; a translation may move the
    # break, or take one line, which then stands in the middle of the two lines' place.
    source = "Your own picture,\nframed for the game."
    text = words(source)
    tagline = fitting_font(words, source, text, SANS, 10, Room(CARD_RIGHT - 8, 14, lines=2))
    lines = text.split("\n")
    if len(lines) == 2:
        centred_text(draw, (4, 140, CARD_RIGHT - 4, 154), lines[0], tagline, INK)
        centred_text(draw, (4, 154, CARD_RIGHT - 4, 168), lines[1], tagline, INK)
    else:
        centred_text(draw, (4, 140, CARD_RIGHT - 4, 168), lines[0], tagline, INK)
    draw.line([(30, 184), (130, 184)], fill=GOLD, width=1)
    draw.ellipse((77, 181, 83, 187), fill=GOLD)

    # The plum ribbon behind "Select Slot" (white letters) and its combo box.
    left, top, right, bottom = SLOT_RIBBON
    ribbon = velvet((right - left, bottom - top), PLUM_LIGHT, PLUM)
    mask = Image.new("L", ribbon.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, ribbon.size[0] - 1, ribbon.size[1] - 1),
                                           radius=6, fill=255)
    image.paste(ribbon, (left, top), mask)
    draw.rounded_rectangle(SLOT_RIBBON, radius=6, outline=GOLD, width=1)
    return image


def button_face(size, source, text_size, words, arrow=False, top=PLUM_LIGHT, bottom=PLUM_DARK):
    width, height = size
    scale = 4  # drawn large and reduced, for smooth rounded edges
    big = Image.new("RGB", (width * scale, height * scale), (255, 255, 255))
    face = velvet(big.size, top, bottom)
    mask = Image.new("L", big.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, big.size[0] - 1, big.size[1] - 1),
                                           radius=5 * scale, fill=255)
    big.paste(face, (0, 0), mask)
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle((scale, scale, big.size[0] - scale - 1, big.size[1] - scale - 1),
                           radius=5 * scale, outline=GOLD, width=scale)
    box = (0, 0, big.size[0], big.size[1])
    room_box = (4 * scale, 0, big.size[0] - 4 * scale, 0)  # clear of the gold edge
    if arrow:
        # A frame with an arrow into it: the picture goes into the game.
        icon_w = height * scale * 0.55
        ix = 9 * scale
        iy = (big.size[1] - icon_w) / 2
        draw.rectangle((ix, iy, ix + icon_w, iy + icon_w), outline=GOLD, width=scale)
        cx, cy = ix + icon_w / 2, iy + icon_w / 2
        s = icon_w * 0.28
        draw.polygon([(cx - s, cy - s * 1.3), (cx + s * 1.2, cy), (cx - s, cy + s * 1.3)],
                     fill=CREAM)
        box = (ix + icon_w + 4 * scale, 0, big.size[0] - 4 * scale, big.size[1])
        room_box = box
    text = words(source)
    # A word too long for the face may be set one pixel smaller: the faces are high enough
    # for the smaller letters to read as the same design.
    text_font = fitting_font(words, source, text, SANS_BOLD, text_size,
                             Room((room_box[2] - room_box[0]) / scale, height - 4), scale,
                             smaller=True)
    centred_text(draw, box, text, text_font, CREAM)
    return big.resize(size, Image.LANCZOS)


def gold_face(size, source, words):
    """The small bitmap button in the header: gold on plum, the header's accent colour."""
    width, height = size
    scale = 4
    big = velvet((width * scale, height * scale), GOLD, GOLD_DARK)
    draw = ImageDraw.Draw(big)
    draw.rectangle((0, 0, big.size[0] - 1, big.size[1] - 1), outline=PLUM_DARK, width=scale)
    # Inside the dark edge, a pixel of air left and right; one pixel smaller where needed, as
    # on the other faces.
    text = words(source)
    text_font = fitting_font(words, source, text, SANS_BOLD, 9, Room(width - 6, height - 2),
                             scale, smaller=True)
    centred_text(draw, (0, 0, big.size[0], big.size[1]), text, text_font, PLUM_DARK)
    return big.resize(size, Image.LANCZOS)


def glyph(kind):
    """11 x 11 window glyphs, cream on a transparent ground so the header shows through."""
    image = Image.new("P", (11, 11), 0)
    image.putpalette(list(PLUM_DARK) + list(CREAM) + [0, 0, 0] * 254)
    draw = ImageDraw.Draw(image)
    if kind == "minimize":
        draw.rectangle((1, 8, 9, 9), fill=1)
    else:
        for d in (0, 1):
            draw.line([(1 + d, 1), (9, 9 - d)], fill=1)
            draw.line([(1, 1 + d), (9 - d, 9)], fill=1)
            draw.line([(9 - d, 1), (1, 9 - d)], fill=1)
            draw.line([(9, 1 + d), (1 + d, 9)], fill=1)
    return image


# The posters switch in the header band, between the title and the help button: a click on
# it does what the check box Check1 does.
SWITCH_SIZE = (112, 18)


def switch_face(state, words):
    """The switch's face for one state of Check1: "on", "off" or "grayed" (neither)."""
    width, height = SWITCH_SIZE
    scale = 4
    big = Image.new("RGBA", (width * scale, height * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    source = {"on": "Posters on", "off": "Posters off", "grayed": "Posters"}[state]
    text = words(source)
    track_w, track_h = 30 * scale, 14 * scale
    left = big.size[0] - track_w - scale
    # From the left edge to 3 pixels before the track; one pixel smaller where needed, as on
    # the buttons' faces.
    text_font = fitting_font(words, source, text, SANS_BOLD, 10, Room(left / scale - 3, height),
                             scale, smaller=True, centred=False)
    x0, y0, x1, y1 = draw.textbbox((0, 0), text, font=text_font)
    colour = CREAM if state == "on" else (206, 190, 214)
    draw.text((0, (big.size[1] - (y1 - y0)) / 2 - y0), text, font=text_font, fill=colour)
    # The track on the right, its knob at the end that says the state.
    top = (big.size[1] - track_h) // 2
    track = (left, top, left + track_w, top + track_h)
    fill = {"on": GOLD, "off": PLUM_DARK, "grayed": PLUM}[state]
    draw.rounded_rectangle(track, radius=track_h // 2, fill=fill, outline=GOLD, width=scale)
    knob = track_h - 4 * scale
    kx = {"on": track[2] - 2 * scale - knob, "off": left + 2 * scale,
          "grayed": left + (track_w - knob) // 2}[state]
    ky = top + 2 * scale
    draw.ellipse((kx, ky, kx + knob, ky + knob), fill=CREAM if state != "off" else (150, 120, 160))
    return big.resize(SWITCH_SIZE, Image.LANCZOS)


def banner(words):
    size = (426, 57)
    image = velvet(size, PLUM, PLUM_DARK)
    draw = ImageDraw.Draw(image)
    draw.line([(0, 0), (size[0], 0)], fill=GOLD, width=2)
    # The link lies in the left 160 pixels: the preview frame may hang over the rest.
    # Each line from x 10 to 2 pixels before the arrow.
    for y, source, path, points, fill in ((10, "Visit our web site", SANS_BOLD, 11, CREAM),
                                          (27, "posters, tips, news", SANS, 10, GOLD)):
        text = words(source)
        text_font = fitting_font(words, source, text, path, points, Room(128), centred=False)
        draw.text((10, y), text, font=text_font, fill=fill)
    draw.polygon([(140, 17), (148, 22), (140, 27)], fill=GOLD)
    # Ornament for when the wall above is bare: a row of small gilt frames.
    for i, x in enumerate(range(186, 420, 40)):
        h = 26 if i % 2 == 0 else 20
        top = (size[1] - h) // 2
        draw.rectangle((x, top, x + 20, top + h), outline=GOLD, width=2)
        draw.rectangle((x + 4, top + 4, x + 16, top + h - 4), fill=PLUM_LIGHT)
    return image.convert("P", palette=Image.ADAPTIVE, colors=64)


def icon(size=32):
    scale = 8
    big = Image.new("RGBA", (32 * scale, 32 * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle((0, 0, big.size[0] - 1, big.size[1] - 1), radius=6 * scale,
                           fill=PLUM)
    frame_emblem(draw, (5 * scale, 4 * scale, 27 * scale, 28 * scale), letter_size=17 * scale)
    return big if size == big.size[0] else big.resize((size, size), Image.LANCZOS)


# The desktop's icon theme: the sizes menus, docks and software centres ask for.
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
ICON_NAME = "example.velvane.Posters"


def save_icons():
    for size in ICON_SIZES:
        save(icon(size), f"icons/hicolor/{size}x{size}/apps/{ICON_NAME}.png", optimize=True)


def sample_poster():
    """A 256 x 512 picture to try the program with (and to fill the screenshots)."""
    width, height = 256, 512
    image = vertical_gradient((width, height), (252, 196, 120), (120, 52, 112))
    draw = ImageDraw.Draw(image)
    draw.ellipse((68, 170, 188, 290), fill=(255, 236, 170))
    for i, colour in enumerate([(88, 40, 98), (66, 30, 78), (46, 22, 58)]):
        base = 330 + i * 40
        points = [(0, height)]
        for x in range(0, width + 1, 8):
            points.append((x, base + 22 * math.sin(x / (30 + i * 9) + i)))
        points.append((width, height))
        draw.polygon(points, fill=colour)
    centred_text(draw, (0, 40, width, 90), "SUNSET", font(SERIF_BOLD, 40), CREAM)
    centred_text(draw, (0, 90, width, 112), "over the hills", font(SANS, 15), CREAM)
    return image


def save(image, name, **options):
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, **options)
    print(f"{name}: {image.size[0]} x {image.size[1]}")


# The pictures that carry words, each drawn from one language's words: file name, drawing, and
# how it is saved.
PICTURES = [
    ("background.jpg", background, dict(quality=92)),
    ("import-button.jpg", lambda words: button_face((117, 37), "Import", 13, words, arrow=True),
     dict(quality=92)),
    ("manager-button.jpg",
     lambda words: button_face((133, 21), "Poster Manager", 10, words, top=ROSE, bottom=PLUM),
     dict(quality=92)),
    ("browse-button.gif",
     lambda words: gold_face((56, 16), "Browse", words).convert("P", palette=Image.ADAPTIVE,
                                                                 colors=32), {}),
    ("banner.gif", banner, {}),
    ("switch-on.png", lambda words: switch_face("on", words), dict(optimize=True)),
    ("switch-off.png", lambda words: switch_face("off", words), dict(optimize=True)),
    ("switch-grayed.png", lambda words: switch_face("grayed", words), dict(optimize=True)),
]


def draw_pictures(words):
    """Every picture with words, drawn from `words`: {file name: (image, save options)}."""
    pictures = {}
    for name, draw, options in PICTURES:
        words.picture = name
        pictures[name] = (draw(words), options)
    return pictures


def encoded(image, name, options):
    data = io.BytesIO()
    image.save(data, format=Image.registered_extensions()[os.path.splitext(name)[1]], **options)
    return data.getvalue()


def main():
    english = Words()
    for name, (image, options) in draw_pictures(english).items():
        save(image, name, **options)
    for problem in english.problems:
        print(f"warning: {problem}", file=sys.stderr)
    save(glyph("minimize"), "minimize.gif", transparency=0)
    save(glyph("close"), "close.gif", transparency=0)
    save(icon(), "velvane.ico", sizes=[(32, 32)], bitmap_format="bmp")
    save(sample_poster(), "sample-poster.bmp")
    save_icons()
    return 0


# ---------------------------------------------------------------------------------------------
# Languages

LANGUAGE_CODE = re.compile(r"^[a-z]{2,3}(_[A-Z]{2})?$")


def read_translations(path):
    """The "Artwork" context of a Qt Linguist file (.ts): ({English: translation} of the
    finished entries, {English: why not} of the unfinished ones). Entries that are no longer
    in the source (vanished, obsolete) count as missing."""
    finished, unfinished = {}, {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != "Artwork":
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            text = (translation.text or "") if translation is not None else ""
            if kind == "unfinished":
                unfinished[source] = "unfinished"
            elif not text.strip():
                unfinished[source] = "empty"
            else:
                finished[source] = text.replace("\r\n", "\n")
    return finished, unfinished


def draw_language(code, ts_path, out_root):
    """Draws the pictures of language `code` from its .ts into out_root/code/: only those whose
    words differ from English (Qt takes the English one for any other), with the texts file.
    Returns False, writing nothing, when a text does not fit its place."""
    label = os.path.relpath(ts_path, ROOT)
    if label.startswith(".."):
        label = ts_path
    finished, unfinished = read_translations(ts_path)
    words = Words(finished)
    pictures = draw_pictures(words)
    for source in words.drawn:
        if source not in finished:
            why = unfinished.get(source, "missing")
            print(f"{label}: {quoted(source)} is {why}: drawn in English")
    for note in words.notes:
        print(f"{label}: {note}")
    if words.problems:
        sys.stdout.flush()
        for problem in words.problems:
            print(f"{label}: does not fit: {problem}", file=sys.stderr)
        return False

    folder = os.path.join(out_root, code)
    changed = {name for name, sources in words.places.items()
               if any(words.drawn[source] != source for source in sources)}
    if os.path.isdir(folder):
        for name in [name for name, _, _ in PICTURES] + [TEXTS_FILE]:
            if name not in changed and os.path.exists(os.path.join(folder, name)):
                os.remove(os.path.join(folder, name))
    if not changed:
        if os.path.isdir(folder) and not os.listdir(folder):
            os.rmdir(folder)
        print(f"{label}: no artwork text translated: the English pictures serve")
        return True
    os.makedirs(folder, exist_ok=True)
    for name in sorted(changed):
        image, options = pictures[name]
        with open(os.path.join(folder, name), "wb") as file:
            file.write(encoded(image, name, options))
        shown = os.path.relpath(os.path.join(folder, name), ROOT)
        if shown.startswith(".."):
            shown = os.path.join(folder, name)
        print(f"{shown}: {image.size[0]} x {image.size[1]}")
    with open(os.path.join(folder, TEXTS_FILE), "w", encoding="utf-8") as file:
        json.dump({"language": code, "texts": words.drawn}, file, ensure_ascii=False, indent=1,
                  sort_keys=True)
        file.write("\n")
    return True


def language_of(ts_path):
    match = re.match(r"^velvane_(.+)\.ts$", os.path.basename(ts_path))
    return match.group(1) if match else None


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Draws the windows' artwork: the English pictures into assets/ (no "
                    "options), or a language's pictures into assets/l10n/CODE/.")
    which = parser.add_mutually_exclusive_group()
    which.add_argument("--language", metavar="CODE", help="a language of translations/ (de, pt_BR)")
    which.add_argument("--all", action="store_true", help="every translations/velvane_*.ts")
    which.add_argument("--icons", action="store_true", help="only the icon theme's sizes")
    parser.add_argument("--ts", metavar="FILE",
                        help="the language's translations (default: translations/velvane_CODE.ts)")
    parser.add_argument("--out", metavar="FOLDER", default=L10N,
                        help="where each language's folder goes (default: assets/l10n)")
    arguments = parser.parse_args(argv)
    if arguments.ts and not arguments.language:
        parser.error("--ts goes with --language")
    return arguments


def run(argv):
    arguments = parse_arguments(argv)
    if arguments.icons:
        save_icons()
        return 0
    if not arguments.language and not arguments.all:
        return main()
    if arguments.all:
        jobs = [(language_of(path), path)
                for path in sorted(glob.glob(os.path.join(TRANSLATIONS, "velvane_*.ts")))]
        if not jobs:
            print("no translations/velvane_*.ts: nothing to draw")
    else:
        jobs = [(arguments.language, arguments.ts or
                 os.path.join(TRANSLATIONS, f"velvane_{arguments.language}.ts"))]
    failed = []
    for code, path in jobs:
        if not code or not LANGUAGE_CODE.match(code):
            print(f"{path}: not a language code: {code!r} (like de or pt_BR)", file=sys.stderr)
            failed.append(str(code))
        elif not os.path.isfile(path):
            print(f"{path}: no such file", file=sys.stderr)
            failed.append(code)
        elif not draw_language(code, path, arguments.out):
            failed.append(code)
    if failed:
        sys.stdout.flush()
        print(f"not drawn: {', '.join(failed)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:]))
