#!/usr/bin/env python3
"""Synthesises the game's clips into assets/sounds/, as 16-bit mono WAV. The output is committed."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 32000
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Partials as (multiple of the pitch, level, speed of decay).
MALLET = [(1, 1, 1), (4, 0.22, 3.5), (9.2, 0.04, 7)]
CHIME = [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.4), (4.2, 0.05, 4)]
KNOCK = [(1, 1, 1), (2.3, 0.35, 1.8)]


def pitch(note):
    """The frequency of a note such as "C5"."""
    return 440 * 2 ** (("C.D.EF.G.A.B".index(note[0]) - 9) / 12 + int(note[1]) - 4)


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def tone(frequency, seconds, partials):
    """A struck note that has died away after `seconds`."""
    return [min(t / 0.004, 1) * sum(level * math.exp(-6 * decay * t / seconds) * math.sin(math.tau * frequency * multiple * t)
                                    for multiple, level, decay in partials) for t in times(seconds)]


def swish(seconds, start, end, seed):
    """Card on felt: noise through a band that sweeps from one frequency to another."""
    chance, low, band, samples = random.Random(seed), 0, 0, []
    for t in times(seconds):
        share = t / seconds
        tuning = 2 * math.sin(math.pi * (start + (end - start) * share) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.9 * band)
        samples.append(band * math.sin(math.pi * share ** 0.6) ** 2)
    return samples


def mix(*layers):
    """Each layer is (start in seconds, level, samples)."""
    result = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, level, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            result[i] += level * sample
    return result


def melody(notes, step, ring, partials):
    """Notes joined by "+" sound together. The last rings longest. Two soft echoes give the tune a room."""
    chords = notes.split()
    dry = mix(*((i * step, 1, tone(pitch(note), ring * (1.7 if i == len(chords) - 1 else 1), partials))
                for i, chord in enumerate(chords) for note in chord.split("+")))
    return mix((0, 1, dry), (0.061, 0.16, dry), (0.137, 0.08, dry))


def card(variant):
    seconds = 0.11 + 0.015 * variant
    return mix((0, 1, swish(seconds, 3400 - 260 * variant, 1300 + 120 * variant, variant)),
               (seconds * 0.7, 0.22, tone(170 + 14 * variant, 0.06, KNOCK)))


def save(name, peak, samples):
    gain, fade = 32767 * peak / max(map(abs, samples)), 0.01 * RATE
    values = [round(sample * gain * min((len(samples) - 1 - i) / fade, 1)) for i, sample in enumerate(samples)]
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(values)}h", *values))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for variant in range(1, 5):
        save(f"card-{variant}", 0.3, card(variant))
    save("button", 0.26, mix((0, 1, tone(620, 0.07, KNOCK)), (0, 0.3, swish(0.015, 3000, 2400, 9))))
    save("undo", 0.28, mix((0, 0.9, swish(0.16, 1100, 3200, 5)), (0.02, 0.35, melody("G5 D5", 0.07, 0.14, MALLET))))
    save("message", 0.28, melody("E5 A5", 0.09, 0.3, MALLET))
    save("canasta", 0.42, melody("G5 C6 E6 G6+C6", 0.07, 0.5, CHIME))
    save("win", 0.48, melody("C5 E5 G5 C6 G5 C5+E5+G5+C6", 0.12, 0.7, CHIME))
    save("lose", 0.34, melody("E5 C5 B4 A3+E4+A4", 0.2, 0.65, MALLET))
    save("new-game", 0.3, mix(*((0.028 * i, 0.5 + 0.04 * i, swish(0.04, 2200 + 90 * i, 1700, i)) for i in range(11)),
                              (0.33, 0.3, tone(190, 0.08, KNOCK))))
    save("tutorial-intro", 0.36, melody("C5 G5 E5+C6", 0.14, 0.5, MALLET))
    save("tutorial-first-meld", 0.36, melody("E5 G5 C6", 0.08, 0.4, CHIME))
    save("tutorial-outro", 0.42, melody("G4 C5 E5 G5 E5+G5+C6", 0.11, 0.6, CHIME))


if __name__ == "__main__":
    main()
