"""A small picture for each week of the year, in a circle of radius 50 about the origin, with its back's colour."""

from .glyphs import suit
from .svg import GOLD, INK, IVORY, around, circle, ellipse, line, mirrored, path, place, rect, ring, star

W, Y, K = IVORY, "#ffd35c", INK
R, O, P, G, D, B, S, T = "#e5484d", "#f58a2e", "#f7a8c4", "#62bd6b", "#2c7a4b", "#3f86d9", "#a9dcf5", "#9a6238"

_CLOUD = path("M-26 14C-48 14-46-14-26-14C-24-38 12-40 18-18C46-24 50 14 26 14Z", W)
_LEAF = "M0-44C30-22 30 18 0 34C-30 18-30-22 0-44Z"


def _dots(colour, radius, *points):
    return "".join(circle(x, y, radius, colour) for x, y in points)


def _burst(x, y, scale, colour):
    return place(x, y, around(12, line("M0-12V-28", colour, 3.5), circle(0, -36, 2.6, W)), scale=scale)


WEEKS = [
    ("snowflake", "#1f5fa8", around(6, line("M0 0V-44M-11-36L0-26L11-36M-8-20L0-13L8-20", W, 4.5))),
    ("mitten", "#7a1f3d", path("M-20 26V6C-44-6-36-26-20-12C-24-52 28-52 26-12L22 26Z", S)
     + rect(-24, 24, 50, 18, W, 5) + place(3, -8, star(6, 13, 6, B))),
    ("snowman", "#1b7a8c", circle(0, 22, 25, W) + circle(0, -13, 18, W) + rect(-12, -48, 24, 20, K, 2)
     + rect(-20, -31, 40, 5, K, 2) + path("M0-13L17-9L0-7Z", O) + rect(-17, 0, 34, 7, R, 3)
     + _dots(K, 2.4, (-6, -17), (6, -17), (0, 18), (0, 29))),
    ("cocoa", "#5b3a29", ring(26, 12, 12, R, 6) + path("M-32-10H24V22Q24 40 6 40H-14Q-32 40-32 22Z", R)
     + line("M-16-20Q-24-30-16-40M-3-20Q-11-32-3-44M10-20Q2-30 10-40", W, 4) + suit("hearts", -4, 14, 24, W)),
    ("mountain", "#3a3f8f", circle(26, -28, 11, Y) + path("M-48 34L-10-36L14 6L24-8L48 34Z", S)
     + path("M-10-36L5-10L-4-14L-11-5L-17-14L-24-10Z", W)),
    ("heart", "#b81f4b", suit("hearts", 0, 3, 88, W) + suit("hearts", 0, 1, 60, P) + suit("hearts", 0, 0, 30, R)),
    ("mask", "#5d2a8c", mirrored(path("M0-6C14-20 34-16 48-22C48 14 22 30 0 12Z", Y), ellipse(22, 1, 10, 6, K))
     + path("M0-10C-14-26-8-42 0-48C8-42 14-26 0-10Z", P)),
    ("lantern", "#8f1d1d", line("M0-48V48M-7 34V46M7 34V46", Y, 3) + ellipse(0, -2, 36, 28, O)
     + ellipse(0, -2, 18, 28, "none", stroke=Y, stroke_width=2.5) + rect(-15, -35, 30, 9, Y, 2) + rect(-15, 22, 30, 9, Y, 2)),
    ("umbrella", "#2d5d7c", line("M0-44V32Q0 43-10 43Q-19 43-19 34", W, 4.5)
     + path("M-46 2C-42-50 42-50 46 2Q31-10 16 2Q0-10-16 2Q-31-10-46 2Z", Y)),
    ("kite", "#2b8ac2", line("M0 22Q-20 30-6 38T-20 48", W, 3) + path("M0-48L30-18L0 24L-30-18Z", W)
     + path("M0-48L30-18H0ZM0 24L-30-18H0Z", R)),
    ("clover", "#14663a", line("M0 0Q2 30 16 46", G, 5) + around(4, suit("hearts", 0, -21, 42, "#8fe08f"), start=45)),
    ("sprout", "#6b4a2b", line("M0 40V-4", G, 5) + path("M0 6C-4-22-24-26-44-24C-42 2-22 12 0 6Z", G)
     + path("M0-4C0-34 20-42 42-40C42-14 24 0 0-4Z", "#b5e67e") + line("M-26 42H26", Y, 6)),
    ("tulip", "#2f7f74", line("M0 0V46", G, 5) + mirrored(path("M0 44C4 22 16 14 32 12C30 32 18 44 0 44Z", G))
     + path("M-24-42L-11-28L0-46L11-28L24-42C32 16-32 16-24-42Z", P)),
    ("egg", "#7d5bbe", path("M0-46C22-46 36-10 36 10C36 32 20 45 0 45S-36 32-36 10C-36-10-22-46 0-46Z", W)
     + line("M-32 2L-21-8L-11 2L0-8L11 2L21-8L32 2", R, 5) + _dots(B, 5, (-18, 22), (0, 26), (18, 22)) + circle(0, -26, 6, Y)),
    ("rabbit", "#3f8f52", mirrored(ellipse(13, -22, 10, 26, W), ellipse(13, -22, 4.5, 18, P)) + ellipse(0, 18, 30, 26, W)
     + _dots(K, 3.2, (-11, 13), (11, 13)) + path("M-5 22H5L0 29Z", R)),
    ("rain", "#44566e", place(0, -8, _CLOUD) + line("M-22 18L-28 34M-4 18L-14 44M13 18L7 34M30 18L22 38", S, 4.5)),
    ("rainbow", "#2670b8", "".join(line(f"M{-r} 20A{r} {r} 0 0 1 {r} 20", c, 8) for r, c in ((42, R), (34, O), (26, Y), (18, G)))
     + mirrored(place(28, 26, _CLOUD, scale=0.5))),
    ("blossom", "#9c2f6b", around(5, ellipse(0, -25, 17, 21, P)) + around(10, line("M0 0V-17", W, 2), circle(0, -18, 2.6, Y))),
    ("butterfly", "#176b87", mirrored(path("M2-2C10-44 52-44 44-10Q40 2 2 2Z", O), path("M2 2C46-2 42 40 20 36Q6 32 2 2Z", Y),
                                      circle(28, -17, 6, W), line("M1-18Q4-34 11-38", W, 2)) + ellipse(0, 2, 4.5, 23, K)),
    ("bee", "#b8741a", ellipse(-8, -24, 12, 19, W) + ellipse(12, -22, 10, 16, S) + ellipse(0, 10, 38, 24, Y)
     + line("M-16-8V28M2-11V31", K, 8) + circle(24, 5, 3.6, K) + path("M-37 5L-49 10L-37 15Z", K)),
    ("ladybird", "#5c8f2b", circle(0, -28, 16, K) + circle(0, 8, 35, R) + line("M0-26V42", K, 3)
     + mirrored(_dots(K, 6, (14, -8), (22, 12), (11, 27)), circle(7, -35, 2.6, W))),
    ("daisy", "#2a7fa0", around(12, ellipse(0, -30, 7, 17, W)) + circle(0, 0, 14, Y)),
    ("cherries", "#1d5c54", line("M-20 12Q-12-22 8-38Q10-10 22 14", G, 4) + path("M8-38Q28-50 42-30Q22-22 8-38Z", G)
     + _dots(R, 19, (-22, 22), (22, 25)) + _dots(W, 4, (-28, 15), (16, 18))),
    ("balloon", "#4a63c4", line("M-14 18L-7 36M14 18L7 36", W, 2) + path("M-14 22C-58-14-30-48 0-48S58-14 14 22Z", R)
     + path("M-6 22C-22-14-14-48 0-48S22-14 6 22Z", W) + rect(-10, 34, 20, 14, Y, 3)),
    ("sun", "#d1601d", star(12, 50, 33, Y) + circle(0, 0, 27, W) + circle(0, 0, 22, Y)),
    ("sailboat", "#14508c", path("M3-46L38 16H3Z", W) + path("M-4-32V16H-34Z", Y) + path("M-40 22H42L28 37H-28Z", R)
     + line("M-30 44Q-20 38-10 44T10 44T30 44", S, 3.5)),
    ("ice-cream", "#c2487f", path("M-21 0H21L0 49Z", "#f0c47c") + circle(0, -18, 23, W) + _dots(W, 9, (-16, -2), (0, 0), (16, -2))
     + circle(0, -42, 7, "#8f1230")),
    ("watermelon", "#1f7a55", path("M-48-16A48 48 0 0 0 48-16Z", "#b5e67e") + path("M-39-16A39 39 0 0 0 39-16Z", R)
     + _dots(K, 3, (-22, -4), (-10, 8), (0, -5), (10, 8), (22, -4))),
    ("palm", "#c9552f", circle(22, 16, 18, Y) + line("M-12 42Q-14 8 0-18", "#4a2a1c", 7) + line("M-34 44H34", W, 5)
     + place(0, -18, *(place(0, 0, path("M0 0Q18-18 40 2Q20-6 0 0Z", D, stroke=D, stroke_width=4), turn=a) for a in (20, -25, -80, -135, 175)))),
    ("fish", "#0e7490", path("M-22 0L-46-22V22Z", Y) + path("M-30 0C-10-38 30-30 46 0C30 30-10 38-30 0Z", O)
     + line("M8-22Q-2 0 8 22", W, 6) + circle(27, -5, 4, K)),
    ("anchor", "#1b2f5e", ring(0, -36, 8, W, 5) + line("M0-27V42M-18-16H18M-36 12Q-30 40 0 42Q30 40 36 12", W, 6)
     + mirrored(path("M38 0L46 20L26 16Z", W))),
    ("shell", "#188a8a", rect(-16, 24, 32, 14, P, 4) + "".join(
        place(0, 32, path("M0 0L-11-58Q0-76 11-58Z", W, stroke=P, stroke_width=2.5), turn=a) for a in (-38, 38, -19, 19, 0))),
    ("lighthouse", "#27406b", mirrored(path("M8-28L48-42V-14Z", Y)) + path("M-11-18H11L19 44H-19Z", W)
     + path("M-13-4H13L15 10H-15ZM-16 22H16L18 35H-18ZM-14-35L0-48L14-35Z", R) + rect(-8, -35, 16, 17, Y)),
    ("lemon", "#3c7d3a", circle(0, 0, 44, Y) + circle(0, 0, 38, W) + around(8, path("M0-5L-11-31Q0-36 11-31Z", Y))),
    ("sunflower", "#275c8c", around(14, path("M0-16Q-12-34 0-50Q12-34 0-16Z", Y)) + circle(0, 0, 21, "#5b3a29")
     + around(8, circle(0, -12, 2.2, O))),
    ("book", "#2f4858", mirrored(path("M0-20Q22-32 47-24V32Q22 26 0 36Z", O), path("M1-24Q20-38 41-30V24Q20 18 1 30Z", W),
                                 line("M10-14Q22-20 33-18M10-1Q22-7 33-5M10 12Q22 6 33 8", B, 2.5))),
    ("apple", "#55732a", line("M0-20Q0-36-6-44", T, 5) + path("M2-30Q10-50 30-44Q22-26 2-30Z", "#b5e67e")
     + path("M0-20C40-44 54 14 20 40Q10 46 0 40Q-10 46-20 40C-54 14-40-44 0-20Z", R) + line("M-26-6Q-30 4-26 14", W, 4)),
    ("grapes", "#4b2468", line("M0-24V-44", T, 5) + path("M2-34Q18-52 38-36Q20-22 2-34Z", G)
     + _dots("#c9a0f0", 10.5, (-22, -16), (0, -16), (22, -16), (-11, 3), (11, 3), (-21, 6), (21, 6), (-10, 22), (10, 22), (0, 39))),
    ("wheat", "#8a5a1e", line("M0 48V-26", Y, 3.5) + ellipse(0, -36, 6, 13, Y)
     + "".join(place(0, y, mirrored(path("M2 0Q4-20 24-22Q22-2 2 0Z", Y))) for y in (-8, 12, 32))),
    ("acorn", "#9c4a1f", path("M-25-6C-28 26-10 38 0 46C10 38 28 26 25-6Z", "#f0c47c") + line("M0-30Q0-42 8-46", "#4a2a1c", 6)
     + path("M-33 0C-36-42 36-42 33 0Z", "#4a2a1c")),
    ("leaf", "#7d2a22", place(0, 0, path(_LEAF, O), line("M0 48V-28M0 18L-13 4M0 6L13-8M0-8L-9-18", Y, 3), turn=30)),
    ("mushroom", "#35573c", path("M-11 0H11L16 42H-16Z", W) + path("M-45 8C-44-54 44-54 45 8Z", R)
     + _dots(W, 6.5, (-24, -6), (0, -22), (24, -8), (2, -1))),
    ("pumpkin", "#2b1a3f", line("M0-26Q0-40 9-43", G, 7) + mirrored(ellipse(18, 6, 28, 34, "#e0701c")) + ellipse(0, 6, 20, 35, O)
     + mirrored(path("M8 0L17-14L26 0Z", K)) + path("M-27 12L-13 18L-7 13L0 19L7 13L13 18L27 12Q0 48-27 12Z", K)),
    ("owl", "#3d3a66", path("M-32-42L-14-30H14L32-42C48 20 26 44 0 44S-48 20-32-42Z", "#c08a55") + ellipse(0, 24, 18, 17, "#f0c47c")
     + mirrored(circle(15, -11, 14, W), circle(14, -11, 6, K)) + path("M-6 0H6L0 12Z", O)),
    ("moon", "#172554", path("M6-42A42 42 0 1 0 40 18A34 34 0 0 1 6-42Z", Y) + place(26, -16, star(5, 13, 6, W))),
    ("fox", "#24524a", path("M-40-42L-14-22H14L40-42L44 6L0 42L-44 6Z", O)
     + mirrored(path("M44 6Q12 0 0 42Z", W), circle(17, 0, 4, K), path("M35-32L22-20L37-12Z", K)) + circle(0, 38, 6, K)),
    ("pie", "#6e3b52", path("M-42 12H42L32 36H-32Z", S) + path("M-42 10C-34-28 34-28 42 10Z", "#f0c47c")
     + _dots("#d99a4a", 7.5, *((x, 11) for x in range(-39, 40, 13))) + line("M-15-8L-18-2M0-10V-3M15-8L18-2", R, 3.5)
     + line("M-8-26Q-14-34-8-42M8-26Q2-34 8-42", W, 3)),
    ("candle", "#1f4a3a", circle(0, -26, 22, Y, fill_opacity=0.25) + path("M0-44C14-26 10-14 0-14S-14-26 0-44Z", Y)
     + rect(-12, -9, 24, 46, W, 3) + line("M-28 40H28", GOLD, 8)),
    ("bell", "#34407f", circle(0, 34, 9, O) + path("M-38 30C-20 14-32-34 0-34S20 14 38 30Z", Y)
     + mirrored(path("M0-34L22-48V-24Z", R)) + circle(0, -35, 6, R)),
    ("gift", "#0f6b62", rect(-32, -6, 64, 46, W, 3) + rect(-38, -20, 76, 16, P, 3) + rect(-7, -20, 14, 60, R)
     + mirrored(line("M0-22C8-50 38-36 20-24Z", R, 5))),
    ("fir", "#a11f2c", rect(-6, 32, 12, 14, "#4a2a1c") + path("M0-36L22-8H12L32 14H20L40 35H-40L-20 14H-32L-12-8H-22Z", G)
     + place(0, -38, star(5, 13, 6, Y)) + _dots(W, 3.6, (-6, -10), (10, 6), (-14, 22), (16, 26))),
    ("fireworks", "#1a1b3d", _burst(-10, -10, 1, Y) + _burst(28, 24, 0.55, P) + _burst(-22, 36, 0.32, S)),
]
