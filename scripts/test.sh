#!/usr/bin/env bash
# Installs the packages, builds Travenko with its tests in build/ and runs every test.
# The tests run on Qt's offscreen platform with a temporary XDG_CONFIG_HOME, so they never
# touch the user's registry file or connection settings.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DTRAVENKO_TESTS=ON
cmake --build build -j"$(nproc)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
unset TRAVENKO_REGISTRY TRAVENKO_ALIASES TRAVENKO_ASSETS
export XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen

ctest --test-dir build --output-on-failure -j"$(nproc)"
