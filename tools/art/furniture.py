"""Everything on the table that is not a card, and the app's icon."""

import base64
import random
import struct
import zlib

from . import backs
from .glyphs import SUITS, rank, suit
from .svg import (CARD_HEIGHT, CARD_RADIUS, CARD_WIDTH, DEEP_GOLD, GOLD, INK, IVORY, RED, around, blank_card, circle,
                  define, document, downwards, gradient, group, line, mix, path, place, rect, ring, star, use)

BLACK = "#000000"
FELTS = ["#17694a", "#1b4f82", "#722535", "#3a414d"]
SHADOW_MARGIN = 18
GLOW_MARGIN = 18


def _grain(size):
    """A tile of faint light and dark specks, as a PNG with a palette of four."""
    chance = random.Random(7)
    rows = b"".join(b"\0" + chance.randbytes(size // 4) for _ in range(size))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 2, 3, 0, 0, 0))
           + chunk(b"PLTE", bytes([0] * 6 + [255] * 6)) + chunk(b"tRNS", bytes([15, 6, 2, 6]))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    return f'<image width="{size}" height="{size}" xlink:href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'


def felt(colour, width, height):
    tile = 160
    light = gradient("radial", "light", [(0, mix(colour, IVORY, 0.08)), (0.55, colour), (1, mix(colour, BLACK, 0.45))],
                     cx=0.5, cy=0.48, r=0.76)
    specks = "".join(use("grain", x, y) for x in range(0, width, tile) for y in range(0, height, tile))
    # The overhang keeps the edges opaque.
    return document(width, height, light, define("grain", _grain(tile)),
                    rect(-4, -4, width + 8, height + 8, "url(#light)"), specks)


def bar(colour):
    return document(400, 100, downwards("bar", mix(colour, BLACK, 0.68), mix(colour, BLACK, 0.54)),
                    rect(-4, -4, 408, 108, "url(#bar)"))


def felt_icon(colour):
    light = gradient("radial", "light", [mix(colour, IVORY, 0.14), mix(colour, BLACK, 0.3)], cx=0.5, cy=0.45, r=0.75)
    suits = (suit(name, 39 + 34 * i, 126, 24, mix(colour, IVORY, 0.4)) for i, name in enumerate(SUITS))
    return document(CARD_WIDTH, CARD_HEIGHT, light, rect(0, 0, CARD_WIDTH, CARD_HEIGHT, "url(#light)", CARD_RADIUS),
                    rect(11, 11, CARD_WIDTH - 22, CARD_HEIGHT - 22, "none", 8, stroke=GOLD, stroke_width=1.5,
                         stroke_opacity=0.6), *suits)


def _halo(margin, reach, drop, colour, opacity, fill):
    """Layers of the card's outline, each a little larger, which add up to a blur."""
    return "".join(rect(margin - grow, margin - grow + drop, CARD_WIDTH + 2 * grow, CARD_HEIGHT + 2 * grow,
                        colour if fill else "none", CARD_RADIUS + grow,
                        **({"fill_opacity": opacity} if fill else
                           {"stroke": colour, "stroke_width": 2 * grow, "stroke_opacity": opacity}))
                   for grow in range(1, reach + 1))


def card_shadow():
    return document(CARD_WIDTH + 2 * SHADOW_MARGIN, CARD_HEIGHT + 2 * SHADOW_MARGIN,
                    _halo(SHADOW_MARGIN, 9, 2, BLACK, 0.03, fill=True))


def card_selection():
    """Laid over a selected card."""
    return document(CARD_WIDTH + 2 * GLOW_MARGIN, CARD_HEIGHT + 2 * GLOW_MARGIN,
                    _halo(GLOW_MARGIN, 7, 0, "#ffcf4a", 0.09, fill=False),
                    rect(GLOW_MARGIN + 1, GLOW_MARGIN + 1, CARD_WIDTH - 2, CARD_HEIGHT - 2, "none", CARD_RADIUS,
                         stroke="#f5a800", stroke_width=7))


def canasta_marker(natural):
    """By custom a natural canasta is red and a mixed one black. The star and the ring tell them apart without colour."""
    colour, metal = (RED, GOLD) if natural else (INK, "#d5dce4")
    tails = "".join(path(f"M{8 * side} 20L{36 * side} 12L{42 * side} 66L{27 * side} 56L{14 * side} 68Z", colour,
                         stroke=metal, stroke_width=3, stroke_linejoin="round") for side in (-1, 1))
    sign = star(5, 26, 11.5, GOLD) if natural else ring(0, 0, 18, metal, 5) + path("M0-18A18 18 0 0 1 0 18Z", metal)
    return document(108, 128, place(54, 54, tails, circle(0, 3, 50, BLACK, fill_opacity=0.22),
                                    around(16, circle(0, -41, 9, metal)), circle(0, 0, 42, metal),
                                    circle(0, 0, 37, colour), sign))


def frozen_badge():
    flake = around(6, line("M0 0V-30M-9-25L0-17L9-25", "#0d4a7a", 5.5))
    return document(100, 100, place(50, 50, circle(0, 2, 48, BLACK, fill_opacity=0.25),
                                    circle(0, 0, 44, "#c8ecff", stroke=IVORY, stroke_width=5), flake))


def tutorial_arrow():
    """Points down."""
    outline = "M34 10H66V58H88L50 106L12 58H34Z"
    return document(100, 120, downwards("gold", "#ffe08a", "#f0a91e"),
                    place(0, 5, path(outline, BLACK, fill_opacity=0.3, stroke=BLACK, stroke_opacity=0.15, stroke_width=12,
                                     stroke_linejoin="round")),
                    path(outline, "url(#gold)", stroke="#6b4308", stroke_width=5, stroke_linejoin="round"))


def ornament():
    """The four suits between two rules, for the table's rail."""
    suits = (suit(name, 146 + 36 * i, 20, 20, GOLD) for i, name in enumerate(SUITS))
    return document(400, 40, line("M10 20H112M288 20H390", GOLD, 1.2), place(118, 20, star(4, 5, 2, GOLD)),
                    place(282, 20, star(4, 5, 2, GOLD)), *suits)


def app_icon():
    def held(turn, *shapes):
        shadow = rect(-5, -1, CARD_WIDTH + 10, CARD_HEIGHT + 10, BLACK, CARD_RADIUS + 5, fill_opacity=0.18)
        return place(256, 560, place(-CARD_WIDTH * 0.6, -462, shadow, *shapes, scale=1.2), turn=turn)

    def ace(name, colour):
        return blank_card() + rank("A", 33, 38, 44, colour, 8.4) + suit(name, 96, 140, 104, colour)

    light = gradient("radial", "light", [mix(FELTS[0], IVORY, 0.14), mix(FELTS[0], BLACK, 0.42)], cx=0.5, cy=0.4, r=0.75)
    return document(512, 512, light, rect(0, 0, 512, 512, "url(#light)", 112),
                    rect(16, 16, 480, 480, "none", 98, stroke=DEEP_GOLD, stroke_width=5),
                    held(-16, backs.regular(*backs.REGULAR[0][1:])), held(0, ace("spades", INK)),
                    held(16, ace("hearts", RED)))
