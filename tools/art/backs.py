"""Card backs: a patterned field in an ivory margin, with a medallion or the week's emblem."""

from .emblems import WEEKS
from .glyphs import SUITS, suit
from .svg import (GOLD, IVORY, around, blank_card, circle, define, downwards, group, line, mix, path, place, rect, ring,
                  star, use)

_LEFT, _TOP, _WIDTH, _HEIGHT = 10, 10, 160, 232
_COLUMNS, _ROWS = 7, 10
_TILE_WIDTH, _TILE_HEIGHT = _WIDTH / _COLUMNS, _HEIGHT / _ROWS

# Each fills a square of 24, in the given colour.
_TILES = {
    "lattice": lambda c: line("M12 0L24 12L12 24L0 12Z", c, 1.5) + circle(12, 12, 2.2, c),
    "scales": lambda c: line("M0 0A12 12 0 0 0 24 0M0 24A12 12 0 0 0 12 12A12 12 0 0 0 24 24", c, 1.6),
    "chevrons": lambda c: path("M0 2L12 12L24 2V10L12 20L0 10Z", c, fill_opacity=0.6),
    "rings": lambda c: ring(12, 12, 11.5, c, 1.4) + place(12, 12, star(4, 6, 2, c)),
    "harlequin": lambda c: path("M12 0L24 12L12 24L0 12Z", c, fill_opacity=0.55),
    "stars": lambda c: place(12, 12, star(4, 9, 2.6, c)) + circle(0, 0, 1.6, c),
    "weave": lambda c: line("M2 3H10M2 9H10M15 2V10M21 2V10M3 14V22M9 14V22M14 15H22M14 21H22", c, 2),
    "dots": lambda c: circle(6, 6, 2.6, c) + circle(18, 18, 2.6, c),
}

# A stored choice is an index into this list, and the app's icon shows its first back: a new one goes at its end.
REGULAR = [("crimson", "#a31d30", "lattice"), ("navy", "#1d3a78", "scales"), ("plum", "#5b2a72", "rings"),
           ("teal", "#0f6874", "weave"), ("amber", "#b5581a", "chevrons"), ("onyx", "#22262e", "stars"),
           ("rose", "#b23a6b", "harlequin"), ("forest", "#2c5e2e", "dots")]

# The weekly backs take these in turn, from week 1. They are named, so that a new pattern or back redraws none of them.
_WEEKLY_TILES = ("rings", "weave", "scales", "harlequin", "dots", "chevrons", "stars", "lattice")


def _field(colour, tile, contrast):
    row = "".join(use("tile", 24 * x) for x in range(_COLUMNS))
    tiles = group(*(use("row", 0, 24 * y) for y in range(_ROWS)),
                  transform=f"translate({_LEFT} {_TOP}) scale({_TILE_WIDTH / 24:.4f} {_TILE_HEIGHT / 24:.4f})")
    # With no clip paths, a margin drawn over the pattern trims it.
    margin = rect(_LEFT - 3, _TOP - 3, _WIDTH + 6, _HEIGHT + 6, "none", 11, stroke=IVORY, stroke_width=6.5)
    return (blank_card() + downwards("field", mix(colour, IVORY, 0.07), mix(colour, "#000000", 0.16))
            + define("tile", _TILES[tile](mix(colour, IVORY, contrast))) + define("row", row)
            + rect(_LEFT, _TOP, _WIDTH, _HEIGHT, "url(#field)", 5) + tiles + margin
            + rect(_LEFT + 7, _TOP + 7, _WIDTH - 14, _HEIGHT - 14, "none", 4, stroke=GOLD, stroke_width=2))


def regular(colour, tile):
    dark = mix(colour, "#000000", 0.3)
    suits = "".join(group(suit(name, 0, -19, 21, GOLD), transform=f"rotate({90 * i})")
                    for i, name in enumerate(reversed(SUITS)))
    return _field(colour, tile, 0.3) + place(90, 126, star(16, 53, 45, GOLD), circle(0, 0, 42, dark),
                                             ring(0, 0, 37, GOLD, 1.4), suits, circle(0, 0, 3, GOLD))


def weekly(week):
    _, colour, emblem = WEEKS[week - 1]
    tile = _WEEKLY_TILES[(week - 1) % len(_WEEKLY_TILES)]
    jewels = around(2, place(0, -88, star(4, 11, 4, GOLD)))
    return _field(colour, tile, 0.2) + place(90, 126, circle(0, 0, 64, colour), ring(0, 0, 64, GOLD, 3), jewels,
                                             place(0, 0, emblem, scale=1.08))
