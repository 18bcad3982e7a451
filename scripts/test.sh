#!/usr/bin/env bash
# Installs the packages, checks the layout of the sources, then builds Travenko twice and runs
# every test in each build:
#   build/       the program, its tests and its benchmarks, warnings as errors;
#   build-asan/  the same code with AddressSanitizer and UndefinedBehaviorSanitizer, where any
#                report ends the test that caused it.
# The tests run on Qt's offscreen platform with a temporary XDG_CONFIG_HOME, so they never
# touch the user's registry file or connection settings.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/format.sh --check

jobs="$(nproc)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
unset TRAVENKO_REGISTRY TRAVENKO_ALIASES TRAVENKO_ASSETS
export QT_QPA_PLATFORM=offscreen

# Runs the suite of one build with a configuration folder of its own.
run_suite() {
  local build="$1"
  mkdir -p "$scratch/$build/config" "$scratch/$build/runtime"
  chmod 700 "$scratch/$build/runtime"
  XDG_CONFIG_HOME="$scratch/$build/config" XDG_RUNTIME_DIR="$scratch/$build/runtime" \
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
}

cmake -S . -B build -DTRAVENKO_TESTS=ON -DTRAVENKO_BENCH=ON -DTRAVENKO_WERROR=ON
cmake --build build -j"$jobs"
run_suite build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTRAVENKO_TESTS=ON -DTRAVENKO_SANITIZE=ON -DTRAVENKO_WERROR=ON
cmake --build build-asan -j"$jobs"
# Leak detection stays off: Qt, fontconfig and glib keep allocations of their own until the
# process ends (caches, singletons, thread-local storage), and Debian 12's LeakSanitizer itself
# crashes scanning the thread-local storage of a few tests ("Tracer caught signal 11"); with that
# scan off it reports a glib thread-local block that is no leak. Every other report aborts the
# test.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  run_suite build-asan
