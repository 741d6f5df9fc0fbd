#!/usr/bin/env bash
# Formats the C++ sources in place and lints the QML. With --check, changes nothing and fails on any difference.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { git ls-files -z --cached --others --exclude-standard --deduplicate -- "$@" | xargs -0 -r ls -d --zero 2>/dev/null || true; }

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
sources '*.h' '*.cpp' | xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"

qmllint=$(command -v qmllint6 || echo /usr/lib/qt6/bin/qmllint)
sources '*.qml' | xargs -0 -r -n 8 -P "$(nproc)" "$qmllint" -I src
