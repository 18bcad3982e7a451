#!/usr/bin/env bash
# Installs the packages, builds Travenko in build/, lays out the program folder (~/Travenko/)
# the first time, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --desktop
cmake -S . -B build
cmake --build build -j"$(nproc)" --target travenko travenko-setup

# The program folder is the value Path of the program's registry key; travenko-setup writes it.
registry="${TRAVENKO_REGISTRY:-${XDG_CONFIG_HOME:-$HOME/.config}/MorvenWare/registry.reg}"
has_path() {
  [ -f "$registry" ] || return 1
  awk 'BEGIN { found = 1 }
       { sub(/\r$/, "") }
       /^\[/ { inkey = (tolower($0) == "[hkey_local_machine\\software\\morvenware\\travenko]") }
       inkey && tolower($0) ~ /^"path"=/ { found = 0 }
       END { exit found }' "$registry"
}
if ! has_path; then
  ./build/travenko-setup
fi

exec ./build/travenko
