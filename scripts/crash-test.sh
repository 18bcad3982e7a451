#!/usr/bin/env bash
# Kills the program (SIGKILL) at random instants while it enters written orders through its
# order dialog, and checks the register and the files after each kill and after the next start.
# The instants are drawn over the measured length of an entry, so that kills land inside its
# confirmation too (before and after its commit) on a fast or a loaded machine alike.
# Usage: scripts/crash-test.sh [KILLS (200)] [SEED]. Needs a build with tests (scripts/test.sh).
# Prints the figures of the whole run at the end, with how many kills landed inside a
# confirmation.
set -euo pipefail
cd "$(dirname "$0")/.."

kills="${1:-200}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
unset TRAVENKO_REGISTRY TRAVENKO_ALIASES TRAVENKO_ASSETS
export XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen
export TRAVENKO_CRASH_KILLS="$kills"
if [ -n "${2:-}" ]; then export TRAVENKO_CRASH_SEED="$2"; fi

build/tests/test_orders --gtest_filter='CrashTest.*'
