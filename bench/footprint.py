#!/usr/bin/env python3
"""Measures the app against an empty Qt Quick window of the same size, both with the software renderer under Xvfb.

While the player thinks, the app is set beside an empty window that draws as often: its card's border breathes in
steps while the human must draw, and an arrow moves at 20 frames a second at the tutorial's first turn.

The app has a sound output that plays, as every phone has, whose mixer runs on silence unless the app lets it rest.
After the draw the app is also measured with no sound device at all.

Usage: bench/footprint.py [BUILD_FOLDER]      after ./test.sh, which builds both programs
"""
import contextlib
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STARTS = 7
ROUNDS = 300
IDLE_SECONDS = 5
# Of each comparison of the CPU while the player thinks, taken in turns with the empty window's.
SERIES = 3
# Until the frames slow down to what a waiting table needs.
SETTLE_SECONDS = 2
# The sound library's output that mixes and plays to nowhere, and the want of any output.
PLAYING_OUTPUT = {"ALSOFT_DRIVERS": "null"}
NO_OUTPUT = {"ALSOFT_DRIVERS": "none"}


class Program:
    """A running program that announces its milestones, one a line."""

    def __init__(self, process, started):
        self.process, self.started = process, started

    def wait_for(self, milestone):
        """Milliseconds from the start to the milestone."""
        for line in self.process.stdout:
            if line.strip() == milestone:
                return (time.monotonic() - self.started) * 1000
        sys.exit(f"{self.process.args[0]} ended before '{milestone}'")

    def resident_mb(self):
        pages = int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1])
        return pages * os.sysconf("SC_PAGE_SIZE") / 2**20

    def cpu_percent(self, seconds):
        def spent():
            return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{self.process.pid}/task").glob("*/schedstat"))

        before = spent()
        time.sleep(seconds)
        return (spent() - before) / 1e9 / seconds * 100


def settled_cpu(command, milestone, **environment):
    """The CPU that a program takes once it has reached the milestone, of one core."""
    with run(*command, **environment) as program:
        program.wait_for(milestone)
        time.sleep(SETTLE_SECONDS)
        return program.cpu_percent(IDLE_SECONDS)


@contextlib.contextmanager
def run(*command, **environment):
    settings = {**os.environ, "QT_QUICK_BACKEND": "software", "LC_ALL": "en_US.UTF-8", **PLAYING_OUTPUT, **environment}
    started = time.monotonic()
    with subprocess.Popen(list(map(str, command)), env=settings, text=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
        try:
            yield Program(process, started)
        finally:
            process.terminate()


def measure(build, device, scratch):
    screen = json.loads((ROOT / "assets/devices" / f"{device}.json").read_text())["screen"]
    empty = [build / "canasta-empty-window", screen["width"], screen["height"]]
    app = [build / "canasta-probe", "--device", device, "--data-dir", scratch / device, "--seed", 1]

    with run(*app) as first:
        first.wait_for("at-rest")

    empty_frames, app_frames, tables, playables = [], [], [], []
    for _ in range(STARTS):
        with run(*empty) as program:
            empty_frames.append(program.wait_for("first-frame"))
            time.sleep(0.3)
            empty_memory = program.resident_mb()
        with run(*app) as program:
            app_frames.append(program.wait_for("first-frame"))
            tables.append(program.wait_for("table"))
            playables.append(program.wait_for("playable"))

    # A new game leaves the human to draw, and the probe waits that long before it draws. A new player meets the
    # tutorial instead.
    must_draws, breathings, tutorials, bouncings = [], [], [], []
    for series in range(SERIES):
        fresh = [build / "canasta-probe", "--device", device, "--data-dir", scratch / f"{device}-new-{series}", "--seed", 1]
        must_draws.append(settled_cpu(fresh, "must-draw", PROBE_DRAW_AFTER_MS=str((SETTLE_SECONDS + IDLE_SECONDS + 1) * 1000)))
        breathings.append(settled_cpu([*empty, "breathing"], "first-frame"))
        new_player = [build / "canasta-probe", "--device", device, "--data-dir", scratch / f"{device}-tutorial-{series}", "--seed", 1]
        tutorials.append(settled_cpu(new_player, "tutorial-turn", PROBE_TUTORIAL="1"))
        bouncings.append(settled_cpu([*empty, "bouncing"], "first-frame"))
    must_draw, breathing, tutorial, bouncing = map(statistics.median, (must_draws, breathings, tutorials, bouncings))

    with run(*app) as program:
        program.wait_for("at-rest")
        memory, cpu = program.resident_mb(), program.cpu_percent(IDLE_SECONDS)
    with run(*app, **NO_OUTPUT) as program:
        program.wait_for("at-rest")
        silent_cpu = program.cpu_percent(IDLE_SECONDS)

    with run(*app, PROBE_ROUNDS=str(ROUNDS)) as program:
        by_round = [program.wait_for("round") and program.resident_mb() for _ in range(ROUNDS)]

    base, frame, table, playable = map(statistics.median, (empty_frames, app_frames, tables, playables))
    print(f"{device}: the empty window has its first frame after {base:.0f} ms and holds {empty_memory:.0f} MB")
    print(f"  first frame      {frame:5.0f} ms  {frame / base:.2f} times  (goal 1.6)")
    print(f"  resumed table    {table:5.0f} ms  {table / base:.2f} times  (goal 5)")
    print(f"  cards in place   {playable:5.0f} ms  (after their half-second flight)")
    print(f"  resident memory  {memory:5.0f} MB  {memory / empty_memory:.2f} times  (goal 2.2)")
    after = ", ".join(f"{by_round[deals - 1]:.0f} after {deals}" for deals in (10, 50, 100, ROUNDS))
    print(f"  over {ROUNDS} deals   MB {after}")
    print(f"  CPU, must draw   {must_draw:5.2f} %   of a core   (goal 1)")
    print(f"                   {must_draw / breathing:5.2f} times an empty window whose card's border breathes ({breathing:.2f} %)")
    print(f"  CPU, tutorial    {tutorial:5.2f} %   of a core")
    print(f"                   {tutorial / bouncing:5.2f} times an empty window that draws 20 frames a second ({bouncing:.2f} %)")
    print(f"  CPU after draw   {cpu:5.2f} %   of a core   (goal 1)")
    print(f"                   {cpu / silent_cpu:5.2f} times the same with no sound device ({silent_cpu:.2f} %)  (goal 1.5)",
          flush=True)


def main():
    if "FOOTPRINT_DISPLAY" not in os.environ:
        os.environ["FOOTPRINT_DISPLAY"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1600x1100x24", sys.executable, *sys.argv])

    build = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/release"
    with tempfile.TemporaryDirectory() as scratch:
        for device in ("phone", "tablet"):
            measure(build, device, Path(scratch))


main()
