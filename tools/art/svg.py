"""Shapes as SVG text, and the colours that all the pictures share."""

import math

IVORY = "#fcf9f0"
HAIRLINE = "#cdc3aa"
INK = "#1d2430"
RED = "#c41e30"
GOLD = "#e6b94f"
DEEP_GOLD = "#b4842a"
WHITE = "#ffffff"

CARD_WIDTH, CARD_HEIGHT, CARD_RADIUS = 180, 252, 15


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    text = "".join(f' {name.replace("_", "-")}="{number(value)}"' for name, value in attributes.items())
    return f"<{tag}{text}>{''.join(children)}</{tag}>" if children else f"<{tag}{text}/>"


def document(width, height, *children):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            f'baseProfile="tiny" viewBox="0 0 {width} {height}">\n' + "\n".join(children) + "\n</svg>\n")


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, turn=0):
    steps = [f"translate({number(x)} {number(y)})"]
    steps += [f"rotate({number(turn)})"] if turn else []
    steps += [f"scale({scale:.3g})"] if scale != 1 else []
    return group(*children, transform=" ".join(steps))


def mirrored(*children):
    """The shapes and their reflection in the y axis."""
    return "".join(children) + group(*children, transform="scale(-1 1)")


def around(count, *children, start=0):
    """The shapes repeated evenly about the origin."""
    return "".join(group(*children, transform=f"rotate({start + 360 * i / count:.4g})") for i in range(count))


def define(name, *children):
    return element("defs", group(*children, id=name))


def use(name, x=0, y=0):
    return f'<use xlink:href="#{name}" x="{number(x)}" y="{number(y)}"/>'


def path(data, fill, **attributes):
    return element("path", d=data, fill=fill, **attributes)


def line(data, colour, width, **attributes):
    return path(data, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    corners = {"rx": radius} if radius else {}
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **corners, **attributes)


def star(points, outer, inner, fill, **attributes):
    corners = [((outer, inner)[i % 2], math.pi * i / points) for i in range(2 * points)]
    return path("M" + "L".join(f"{number(r * math.sin(a))} {number(-r * math.cos(a))}" for r, a in corners) + "Z",
                fill, **attributes)


def gradient(kind, name, colours, **geometry):
    """`colours` are spread evenly, or given as (offset, colour)."""
    stops = [each if isinstance(each, tuple) else (i / (len(colours) - 1), each) for i, each in enumerate(colours)]
    return element("defs", element(f"{kind}Gradient", *(element("stop", offset=at, stop_color=colour)
                                                        for at, colour in stops), id=name, **geometry))


def downwards(name, *colours):
    return gradient("linear", name, colours, x1=0, y1=0, x2=0, y2=1)


def mix(first, second, share):
    """`share` of the way from the first colour to the second."""
    channels = (round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def blank_card():
    return rect(0.9, 0.9, CARD_WIDTH - 1.8, CARD_HEIGHT - 1.8, IVORY, CARD_RADIUS, stroke=HAIRLINE, stroke_width=1.8)


def card(*children):
    return document(CARD_WIDTH, CARD_HEIGHT, *children)
