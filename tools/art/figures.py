"""The court and the joker, from the chest up. Each stands in x -80 to 80 and y 0 to 160."""

from collections import namedtuple

from .svg import GOLD, INK, IVORY, RED, WHITE, circle, ellipse, group, line, mirrored, path, place, rect, around

Costume = namedtuple("Costume", "robe trim hair skin")

_SHOULDERS = "M-74 160C-74 128-56 114-24 107H24C56 114 74 128 74 160Z"
_STEEL = "#cfd8e0"


def _outlined(*shapes):
    return group(*shapes, stroke=INK, stroke_width=2.4, stroke_linejoin="round")


def _plain(*shapes):
    return group(*shapes, stroke="none")


def _face(skin, mouth=line("M-7 91Q0 96 7 91", INK, 2.2)):
    return (path("M-25 46H25V76C25 94 13 105 0 105C-13 105-25 94-25 76Z", skin)
            + _plain(mirrored(circle(15.5, 83, 5.5, RED, fill_opacity=0.2), ellipse(10.5, 71, 2.9, 3.6, INK)))
            + mirrored(line("M5.5 63.5Q11 60 17 63.5", INK, 2.1)) + line("M1 73L3.5 83H-1.5", INK, 1.8) + mouth)


def king(costume):
    beard = "#eeeae2"
    sword = path("M54 112V36L60 22L66 36V112Z", _STEEL) + line("M60 38V110", INK, 1.2) + \
        rect(56, 116, 8, 30, costume.trim) + rect(43, 110, 34, 8, GOLD, 4) + ellipse(60, 133, 10, 9, costume.skin)
    return _outlined(
        path(_SHOULDERS, costume.robe),
        path("M-26 107H26L14 160H-14Z", costume.trim),
        mirrored(path("M24 104L47 114C42 132 34 148 28 160H10C18 142 23 124 24 104Z", WHITE),
                 _plain(ellipse(35, 120, 2, 3.6, INK), ellipse(28, 135, 2, 3.6, INK), ellipse(22, 151, 2, 3.6, INK))),
        circle(0, 146, 7, GOLD),
        path("M-29 46C-40 62-42 88-33 102H33C42 88 40 62 29 46Z", beard),
        _face(costume.skin, mouth=""),
        path("M-26 76C-30 106-14 122 0 131C14 122 30 106 26 76C21 90 12 89 0 88C-12 89-21 90-26 76Z", beard),
        line("M-5 99Q0 102 5 99", RED, 3),
        mirrored(path("M0 86C8 82 14 90 22 89C18 98 5 97 0 91Z", WHITE, stroke_width=1.8)),
        path("M-26 36C-24 14 24 14 26 36Z", costume.robe),
        path("M-30 50L-38 18L-17 33L0 10L17 33L38 18L30 50Z", GOLD),
        circle(0, 8, 5, GOLD), mirrored(circle(38, 16, 4.5, GOLD)),
        rect(-32, 44, 64, 11, GOLD, 4),
        _plain(circle(0, 49.5, 3.4, costume.robe), mirrored(circle(17, 49.5, 2.8, costume.trim))),
        sword)


def queen(costume):
    flower = line("M60 132Q64 104 60 80", "#2f7d4f", 3.6) + path("M62 108Q64 94 77 94Q77 108 62 108Z", "#4aa36b") + \
        place(60, 70, around(5, circle(0, -10, 8, costume.robe)), circle(0, 0, 6, GOLD)) + \
        ellipse(59, 134, 9, 8, costume.skin)
    return _outlined(
        path("M0 32C-34 32-41 60-39 80C-38 96-52 104-47 122H47C52 104 38 96 39 80C41 60 34 32 0 32Z", costume.hair),
        path("M-72 160C-74 132-56 117-26 113H26C56 117 74 132 72 160Z", costume.robe),
        path("M-20 136H20L13 160H-13Z", costume.trim),
        path("M-36 115C-30 138-12 146 0 146C12 146 30 138 36 115L26 113H-26Z", GOLD),
        path("M-10 98V108L-27 113C-22 130-10 137 0 137C10 137 22 130 27 113L10 108V98Z", costume.skin),
        group(mirrored(circle(12, 114, 2.9, WHITE), circle(7, 119, 2.9, WHITE)), circle(0, 123, 4.2, costume.trim),
              stroke_width=1.3),
        _face(costume.skin, _plain(path("M-8 91Q-3 87.5 0 90Q3 87.5 8 91Q0 100-8 91Z", RED))),
        mirrored(line("M13 69.5L17 68", INK, 1.6),
                 path("M0 42H24C31 54 31 68 26 80C25 62 12 58 0 47Z", costume.hair),
                 circle(27, 88, 3.4, GOLD, stroke_width=1.4)),
        path("M-26 44L-33 19Q-22 32-16 15Q-7 29 0 9Q7 29 16 15Q22 32 33 19L26 44Q0 36-26 44Z", GOLD),
        group(circle(0, 8, 4.2, WHITE), mirrored(circle(16, 13, 3.4, WHITE), circle(33, 17, 3.4, WHITE)),
              path("M0 25L4.5 31L0 37L-4.5 31Z", costume.robe), stroke_width=1.5),
        flower)


def jack(costume):
    halberd = rect(57, 44, 6, 108, "#9a6a3a") + path("M60 20L67 42L60 52L53 42Z", _STEEL) + \
        path("M63 56L76 49Q82 65 76 81L63 73Z", _STEEL) + ellipse(60, 133, 10, 9, costume.skin)
    return _outlined(
        path(_SHOULDERS, costume.trim),
        path("M-36 110H36L30 160H-30Z", costume.robe),
        mirrored(line("M52 124L48 158", GOLD, 4)),
        path("M-38 111L-26 108L31 150L30 160H24Z", GOLD),
        path("M-28 46C-36 62-40 84-33 97Q-26 102-18 97H18Q26 102 33 97C40 84 36 62 28 46Z", costume.hair),
        mirrored(path("M0 108L14 98L30 108L17 125Z", WHITE)),
        _face(costume.skin),
        path("M-27 46H27L26 66Q20 60 18 53Q-4 60-19 55Q-21 62-26 67Z", costume.hair),
        path("M8 34C6 14 24 2 46 4C44 20 32 34 8 34Z", WHITE), line("M12 31Q24 16 38 10", INK, 1.4),
        path("M-30 47C-54 38-36 17-4 19C26 20 46 36 30 47Z", costume.robe),
        rect(-31, 41, 62, 10, costume.trim, 5), circle(15, 43, 6, GOLD),
        halberd)


def joker(costume):
    grin = path("M-13 87Q0 91 13 87Q10 100 0 100Q-10 100-13 87Z", IVORY, stroke=RED)
    return _outlined(
        path("M-68 160C-68 128-52 114-24 107H0V160Z", costume.trim),
        path("M68 160C68 128 52 114 24 107H0V160Z", costume.robe),
        path("M-22 100L-54 124L-28 122L-27 144L-9 127L0 148L9 127L27 144L28 122L54 124L22 100Z", GOLD),
        circle(0, 150, 4.5, WHITE), mirrored(circle(27, 146, 4.5, WHITE), circle(56, 125, 4.5, WHITE)),
        mirrored(path("M24 52C38 58 38 72 33 76C38 84 30 92 22 88Z", costume.hair)),
        _face(costume.skin, grin),
        _plain(circle(0.5, 81, 4.6, RED)),
        path("M-17 48C-20 26-8 10 12 6C8 20 20 30 17 48Z", GOLD),
        path("M0 50C-8 18-52 8-64 48C-50 36-34 38-28 54Z", costume.robe),
        path("M0 50C8 18 52 8 64 48C50 36 34 38 28 54Z", costume.trim),
        path("M-29 57Q0 47 29 57V48Q0 38-29 48Z", WHITE),
        circle(14, 7, 5.5, WHITE), mirrored(circle(64, 53, 6, GOLD)))


COURT = {"J": jack, "Q": queen, "K": king}
