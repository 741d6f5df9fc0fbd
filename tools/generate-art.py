#!/usr/bin/env python3
"""Draws every picture of the table into assets/, with the lists that name them. The output is committed.

With --check it draws them into a scratch folder instead, and fails unless what is committed is what it draws now.
"""

import argparse
import filecmp
import json
import sys
import tempfile
from pathlib import Path

from art import backs, faces, furniture
from art.emblems import WEEKS
from art.glyphs import RANKS, SUITS
from art.svg import card

ASSETS = Path(__file__).resolve().parent.parent / "assets"
# These folders also hold pictures drawn by hand.
SHARED_FOLDERS = {Path("."), Path("table")}

_out = ASSETS
_written = []


def write(name, content):
    """Returns the asset's name, for the lists."""
    file = _out / name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(content if isinstance(content, str) else json.dumps(content, indent=4) + "\n", encoding="utf-8")
    _written.append(Path(name))
    return name


def face_set(folder, draw, draw_joker):
    """Writes the pictures, and returns them by sprite name."""
    atlas = {f"{suit}-{rank}": card(draw(rank, suit)) for suit in SUITS for rank in RANKS} | {"joker": card(draw_joker())}
    return {name: write(f"{folder}/{name}.svg", picture) for name, picture in atlas.items()}


def face_theme(name_of):
    return {suit: [name_of(f"{suit}-{rank}") for rank in RANKS] for suit in SUITS} | {"joker": name_of("joker")}


def card_faces():
    built_in = face_set("themes/faces", *faces.SETS[0])
    for index, drawers in enumerate(faces.SETS[1:], 1):
        bundle = f"bundles/cardfaces.set_{index}"
        write(f"{bundle}/atlas.json", face_set(bundle, *drawers))
        write(f"{bundle}/references.json", {"set": face_theme(str)})
    icons = [write(f"themes/icons/faces-{index}.svg", card(draw("Q", "diamonds" if index == 2 else "hearts")))
             for index, (draw, _) in enumerate(faces.SETS)]
    return {"gameIcons": icons, "defaultCardFace": face_theme(built_in.get)}


def card_backs():
    regular = [write(f"themes/backs/{name}.svg", card(backs.regular(colour, tile))) for name, colour, tile in backs.REGULAR]
    weekly = [write(f"themes/weekly/{week:02}-{name}.svg", card(backs.weekly(week)))
              for week, (name, _, _) in enumerate(WEEKS, 1)]
    # A back is drawn at any size, so it is its own icon.
    return {"gameIcons": regular, "gameSprites": regular, "weeklyIcons": weekly, "weeklySprites": weekly}


def background(folder, colour):
    pictures = {"HUD_BG": furniture.bar(colour), "BG": furniture.felt(colour, 640, 1280),
                "BGT": furniture.felt(colour, 1760, 1120)}
    return {name: write(f"{folder}/{name}.svg", picture) for name, picture in pictures.items()}


def backgrounds():
    built_in = background("themes/background", furniture.FELTS[0])
    for index, colour in enumerate(furniture.FELTS[1:], 1):
        bundle = f"bundles/backgrounds.set_{index}"
        write(f"{bundle}/atlas.json", background(bundle, colour))
    icons = [write(f"themes/icons/background-{index}.svg", furniture.felt_icon(colour))
             for index, colour in enumerate(furniture.FELTS)]
    return {"gameIcons": icons, "Default": {"HUD": built_in["HUD_BG"], "BG": built_in["BG"], "BG_TL": built_in["BGT"]}}


def draw_all():
    write("ThemesDatabase.json",
          {"gameBackgrounds": backgrounds(), "cardBacks": card_backs(), "cardFaceThemes": card_faces()})
    write("table/card-shadow.svg", furniture.card_shadow())
    write("table/card-selection.svg", furniture.card_selection())
    write("table/canasta-natural.svg", furniture.canasta_marker(natural=True))
    write("table/canasta-mixed.svg", furniture.canasta_marker(natural=False))
    write("table/frozen.svg", furniture.frozen_badge())
    write("table/tutorial-arrow.svg", furniture.tutorial_arrow())
    write("table/ornament.svg", furniture.ornament())
    write("app-icon.svg", furniture.app_icon())


def differences():
    """What is committed that the generator does not draw now, and what it draws that differs from what is committed."""
    written = set(_written)
    stale = {file.relative_to(ASSETS) for folder in {name.parent for name in written} - SHARED_FOLDERS
             for file in (ASSETS / folder).iterdir() if file.is_file()} - written
    changed = {name for name in written
               if not (ASSETS / name).is_file() or not filecmp.cmp(ASSETS / name, _out / name, shallow=False)}
    return [f"not drawn now: {name}" for name in sorted(stale)] + [f"not as drawn now: {name}" for name in sorted(changed)]


def main():
    global _out
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="compare what is committed with what is drawn now")
    if not parser.parse_args().check:
        return draw_all()

    with tempfile.TemporaryDirectory() as scratch:
        _out = Path(scratch)
        draw_all()
        found = differences()
    for line in found:
        print(line, file=sys.stderr)
    if found:
        sys.exit("The committed art is not what tools/generate-art.py draws: run it, and commit what it writes.")


if __name__ == "__main__":
    main()
