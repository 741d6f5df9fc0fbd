"""The three face sets. Cards overlap almost wholly: a meld shows little more than a strip along each card's top,
and a crowded one only the left half of that strip. So the index is the rank with its suit beside it, both in that corner."""

from . import figures
from .figures import COURT, Costume
from .glyphs import rank, suit
from .svg import (CARD_HEIGHT, CARD_WIDTH, DEEP_GOLD, GOLD, INK, IVORY, RED, blank_card, circle, define, ellipse, group,
                  line, mix, path, place, rect, ring, star, use)

PURPLE = "#6a2fa0"
_TWO_COLOURS = {"diamonds": RED, "hearts": RED, "spades": INK, "clubs": INK}
_FOUR_COLOURS = {"diamonds": "#1760c4", "hearts": RED, "spades": INK, "clubs": "#147a3c"}
_COSTUMES = {
    "diamonds": Costume("#d2452f", "#2a6f8f", "#c9772e", "#f7d6b4"),
    "hearts": Costume("#c41e30", "#27457f", "#e2b04a", "#fadcc0"),
    "spades": Costume("#27457f", "#c41e30", "#3b3038", "#e9bd94"),
    "clubs": Costume("#1f6a58", "#b8322f", "#5e3b24", "#d9a273"),
}
_JESTER = Costume(PURPLE, "#169a8c", "#e0782a", "#fadcc0")
_CENTRE_X, _CENTRE_Y = CARD_WIDTH // 2, CARD_HEIGHT // 2

# Columns and rows from -1 to 1.
_CORNERS = [(x, y) for x in (-1, 1) for y in (-1, 1)]
_SIX = _CORNERS + [(-1, 0), (1, 0)]
_EIGHT = _CORNERS + [(x, y / 3) for x, y in _CORNERS]
_PIPS = {"2": [(0, -1), (0, 1)], "3": [(0, -1), (0, 0), (0, 1)], "4": _CORNERS, "5": _CORNERS + [(0, 0)], "6": _SIX,
         "7": _SIX + [(0, -0.5)], "8": _SIX + [(0, -0.5), (0, 0.5)], "9": _EIGHT + [(0, 0)],
         "10": _EIGHT + [(0, -2 / 3), (0, 2 / 3)]}


# The strip of a seven-card canasta on a crowded phone is this tall, and half of that strip stays uncovered.
INDEX_TOP, INDEX_HEIGHT = 5, 25


def _index(name, suit_name, colour, weight, suit_size):
    """The rank from the left edge and the suit beside it, centred in the strip."""
    middle = INDEX_TOP + INDEX_HEIGHT / 2
    # How wide the strokes reach, the ten's two figures being wider than any other rank.
    width = INDEX_HEIGHT * ((42 if name == "10" else 28) + weight) / 40
    left = 5
    return (rank(name, left + width / 2, middle, INDEX_HEIGHT, colour, weight)
            + suit(suit_name, left + width + 2 + suit_size / 2, middle, suit_size, colour))


def _joker_index(size):
    middle = INDEX_TOP + INDEX_HEIGHT / 2
    return _joker_star(18, middle, INDEX_HEIGHT * 0.56) + _joker_star(18 + INDEX_HEIGHT * 0.56 + 4 + size / 2, middle,
                                                                       size / 2)


def _both_ways(*shapes):
    return define("half", *shapes) + use("half") + group(use("half"), transform=f"rotate(180 {_CENTRE_X} {_CENTRE_Y})")


def _joker_star(x, y, radius):
    return place(x, y, star(5, radius, radius * 0.46, PURPLE, stroke=PURPLE, stroke_width=3, stroke_linejoin="round"))


def _pips(name, suit_name, colour):
    size = 46 if name in ("2", "3") else 36 if name in ("4", "5", "6") else 30
    reach = 68.0 if size > 30 else 76.0
    return "".join(suit(suit_name, _CENTRE_X + 20.0 * x, _CENTRE_Y + reach * y, size, colour, 180 if y > 0 else 0)
                   for x, y in _PIPS[name])


def _ace(suit_name, colour):
    rays = star(24, 56, 50, "none", stroke=DEEP_GOLD, stroke_width=1.6, stroke_linejoin="round")
    return place(_CENTRE_X, _CENTRE_Y, rays, circle(0, 0, 45, mix(IVORY, GOLD, 0.2)), suit(suit_name, 0, 0, 62, colour))


def classic(name, suit_name):
    colour = _TWO_COLOURS[suit_name]
    index = _index(name, suit_name, colour, 9.4, 22)
    if name not in COURT:
        centre = _ace(suit_name, colour) if name == "A" else _pips(name, suit_name, colour)
        return blank_card() + _both_ways(index) + centre

    figure = place(_CENTRE_X + 2, 9, COURT[name](_COSTUMES[suit_name]), scale=0.73)
    halo = ellipse(_CENTRE_X, _CENTRE_Y, 56, 104, mix(IVORY, GOLD, 0.2))
    belt = rect(32, _CENTRE_Y - 4, 116, 8, GOLD, 4, stroke=INK, stroke_width=1.7)
    return blank_card() + halo + _both_ways(figure, index) + belt


def classic_joker():
    return (blank_card() + circle(_CENTRE_X, 140, 70, mix(IVORY, PURPLE, 0.12)) + _joker_index(14)
            + _joker_star(156, 26, 10) + place(_CENTRE_X + 2, 72, figures.joker(_JESTER), scale=1.02))


def large_index(name, suit_name):
    colour = _TWO_COLOURS[suit_name]
    index = _index(name, suit_name, colour, 10.2, 25) + suit(suit_name, 143, 37, 50, colour)
    if name in COURT:
        return blank_card() + place(96, 88, COURT[name](_COSTUMES[suit_name]), scale=0.95) + index
    return blank_card() + index + suit(suit_name, 104, 176, 112, colour)


def large_index_joker():
    return (blank_card() + _joker_index(16) + _joker_star(146, 38, 18)
            + place(_CENTRE_X, 72, figures.joker(_JESTER), scale=1.05))


def _panel(colour):
    """A field of the suit's colour that leaves the two edges with the index clear."""
    return path("M74 70H162Q170 70 170 78V234Q170 242 162 242H18Q10 242 10 234V126Q10 118 18 118H42Q58 118 58 102V86"
                "Q58 70 74 70Z", colour)


def four_colour(name, suit_name):
    colour = _FOUR_COLOURS[suit_name]
    index = _index(name, suit_name, colour, 10.2, 25) + suit(suit_name, 146, 36, 42, colour)
    if name in COURT:
        costume = _COSTUMES[suit_name]._replace(robe=mix(colour, IVORY, 0.1), trim=mix(colour, IVORY, 0.55))
        return blank_card() + _panel(mix(IVORY, colour, 0.2)) + place(96, 92, COURT[name](costume), scale=0.93) + index
    return (blank_card() + _panel(colour) + index + ring(100, 168, 55, IVORY, 2, stroke_opacity=0.4)
            + suit(suit_name, 100, 168, 72, IVORY))


def four_colour_joker():
    return (blank_card() + _panel(mix(IVORY, PURPLE, 0.22)) + _joker_index(16) + _joker_star(146, 36, 16)
            + place(98, 92, figures.joker(_JESTER), scale=0.93))


SETS = [(classic, classic_joker), (large_index, large_index_joker), (four_colour, four_colour_joker)]
