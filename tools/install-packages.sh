#!/usr/bin/env bash
# Installs whatever packages.txt names and this system lacks. With --all, also what the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

stop_at='/^\[test\]/,$d'
[[ ${1:-} == --all ]] && stop_at='/^\[test\]/d'
mapfile -t wanted < <(sed -e "$stop_at" -e '/^#/d' -e '/^$/d' packages.txt)

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that the equivalents of these are installed: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
