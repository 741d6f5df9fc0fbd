#!/usr/bin/env bash
# Builds everything and runs every test. Options are passed on to ctest, as in ./test.sh -R Shuffle.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh --all
cmake --preset release -DCANASTA_REQUIRE_TESTS=ON
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
