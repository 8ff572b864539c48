#!/usr/bin/python3
"""Draws the windows' artwork into assets/ (run it again after changing a colour or a text).

Every picture comes from the palette and fonts below, so the window background, the button
faces, the glyphs, the banner and the icon read as one design: a plum velvet header and
footer, a cream card for the fields on the left, and a papered wall on the right where the
poster preview hangs. The formats and sizes are fixed by the main window's layout.

Needs Debian's python3-pil and fonts-dejavu-core.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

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


def background():
    width, height = BACKGROUND_SIZE
    image = Image.new("RGB", BACKGROUND_SIZE, CREAM)
    draw = ImageDraw.Draw(image)

    # The papered wall on the right, behind the preview frame (168..426 from y 48).
    for x in range(CARD_RIGHT, width):
        stripe = (x - CARD_RIGHT) % 24 < 12
        draw.line([(x, HEADER_BOTTOM), (x, height)], fill=WALL_STRIPE if stripe else WALL)
    hint = font(SANS_BOLD, 13)
    centred_text(draw, (168, 230, 426, 250), "256 x 512", hint, (196, 178, 192))
    centred_text(draw, (168, 252, 426, 270), "your poster hangs here", font(SANS, 11),
                 (186, 166, 182))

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
    tagline = font(SANS, 10)
    centred_text(draw, (4, 140, CARD_RIGHT - 4, 154), "Your own picture,", tagline, INK)
    centred_text(draw, (4, 154, CARD_RIGHT - 4, 168), "framed for the game.", tagline, INK)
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


def button_face(size, text, text_size, arrow=False, top=PLUM_LIGHT, bottom=PLUM_DARK):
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
    text_font = font(SANS_BOLD, text_size * scale)
    box = (0, 0, big.size[0], big.size[1])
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
    centred_text(draw, box, text, text_font, CREAM)
    return big.resize(size, Image.LANCZOS)


def gold_face(size, text):
    """The small bitmap button in the header: gold on plum, the header's accent colour."""
    width, height = size
    scale = 4
    big = velvet((width * scale, height * scale), GOLD, GOLD_DARK)
    draw = ImageDraw.Draw(big)
    draw.rectangle((0, 0, big.size[0] - 1, big.size[1] - 1), outline=PLUM_DARK, width=scale)
    centred_text(draw, (0, 0, big.size[0], big.size[1]), text, font(SANS_BOLD, 9 * scale),
                 PLUM_DARK)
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


def switch_face(state):
    """The switch's face for one state of Check1: "on", "off" or "grayed" (neither)."""
    width, height = SWITCH_SIZE
    scale = 4
    big = Image.new("RGBA", (width * scale, height * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    text = {"on": "Posters on", "off": "Posters off", "grayed": "Posters"}[state]
    text_font = font(SANS_BOLD, 10 * scale)
    x0, y0, x1, y1 = draw.textbbox((0, 0), text, font=text_font)
    colour = CREAM if state == "on" else (206, 190, 214)
    draw.text((0, (big.size[1] - (y1 - y0)) / 2 - y0), text, font=text_font, fill=colour)
    # The track on the right, its knob at the end that says the state.
    track_w, track_h = 30 * scale, 14 * scale
    left = big.size[0] - track_w - scale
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


def banner():
    size = (426, 57)
    image = velvet(size, PLUM, PLUM_DARK)
    draw = ImageDraw.Draw(image)
    draw.line([(0, 0), (size[0], 0)], fill=GOLD, width=2)
    # The link lies in the left 160 pixels: the preview frame may hang over the rest.
    draw.text((10, 10), "Visit our web site", font=font(SANS_BOLD, 11), fill=CREAM)
    draw.text((10, 27), "posters, tips, news", font=font(SANS, 10), fill=GOLD)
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


def main():
    save(background(), "background.jpg", quality=92)
    save(button_face((117, 37), "Import", 13, arrow=True), "import-button.jpg", quality=92)
    save(button_face((133, 21), "Poster Manager", 10, top=ROSE, bottom=PLUM), "manager-button.jpg",
         quality=92)
    save(gold_face((56, 16), "Browse").convert("P", palette=Image.ADAPTIVE, colors=32),
         "browse-button.gif")
    save(banner(), "banner.gif")
    for state in ("on", "off", "grayed"):
        save(switch_face(state), f"switch-{state}.png", optimize=True)
    save(glyph("minimize"), "minimize.gif", transparency=0)
    save(glyph("close"), "close.gif", transparency=0)
    save(icon(), "velvane.ico", sizes=[(32, 32)], bitmap_format="bmp")
    save(sample_poster(), "sample-poster.bmp")
    save_icons()
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--icons"]:
        save_icons()
        sys.exit(0)
    sys.exit(main())
