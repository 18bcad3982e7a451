#!/usr/bin/env bash
# Lays out every C++ source of the project with clang-format 14, or, with --check, fails
# (naming the files) when one of them is not laid out so.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter="$(command -v clang-format-14 || true)"
if [ -z "$formatter" ]; then
  echo "format.sh: clang-format-14 is not installed (apt-get install clang-format-14)" >&2
  exit 1
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  "$formatter" --dry-run --Werror "${files[@]}"
  echo "format.sh: ${#files[@]} files laid out as .clang-format says"
else
  "$formatter" -i "${files[@]}"
fi
