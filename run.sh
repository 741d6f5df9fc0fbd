#!/usr/bin/env bash
# Builds the game and starts it. Options are passed on; see ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target canasta
) >&2
exec "$root/build/release/canasta" "$@"
