#!/usr/bin/env bash
# Starts the real binary in a real window, on each device, and checks that it quits cleanly when asked to.
set -euo pipefail
binary=$1
[[ ${SMOKE_DISPLAY:-} ]] || SMOKE_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1400x1000x24' "$0" "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each device, and the tablet where the system allows the game 3 GB of address space: the graphics driver would crash
# or wait for ever in that, so the game draws in software there.
for run in tablet phone qa "tablet 3000000"; do
    read -r device addressSpace <<<"$run"
    (
        [[ -z $addressSpace ]] || ulimit -v "$addressSpace"
        exec "$binary" --device "$device" --data-dir "$scratch/$run" --seed 1
    ) 2>"$scratch/log" &
    app=$!
    fail() { cat "$scratch/log" >&2; echo "$run: $1" >&2; kill -9 "$app" 2>/dev/null || true; exit 1; }

    timeout 30 xdotool search --sync --onlyvisible --name '^Canasta$' >/dev/null || fail "no window appeared"
    sleep 2
    kill -TERM "$app"
    wait "$app" || fail "exit status $?"
    [[ -s $scratch/$run/preferences.json ]] || fail "the preferences were not written"
    ! grep -q 'qrc:/qml' "$scratch/log" || fail "QML complained"
    echo "$run: started and quit cleanly"
done
