#!/usr/bin/env bash
# Starts the real binary in a real window, on each device, and checks that it quits cleanly when asked to.
set -euo pipefail
binary=$1
[[ ${SMOKE_DISPLAY:-} ]] || SMOKE_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1400x1000x24' "$0" "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for device in tablet phone qa; do
    "$binary" --device "$device" --data-dir "$scratch/$device" --seed 1 2>"$scratch/log" &
    app=$!
    fail() { cat "$scratch/log" >&2; echo "$device: $1" >&2; kill -9 "$app" 2>/dev/null || true; exit 1; }

    timeout 30 xdotool search --sync --onlyvisible --name '^Canasta$' >/dev/null || fail "no window appeared"
    sleep 2
    kill -TERM "$app"
    wait "$app" || fail "exit status $?"
    [[ -s $scratch/$device/preferences.json ]] || fail "the preferences were not written"
    ! grep -q 'qrc:/qml' "$scratch/log" || fail "QML complained"
    echo "$device: started and quit cleanly"
done
