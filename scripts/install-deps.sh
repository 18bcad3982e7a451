#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build and test Travenko; with --desktop also what a
# translator's desktop needs to open and print the program's documents.
# Does nothing when every package is installed already.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config         # the build
  qt6-base-dev                      # Qt Widgets, Qt Test, the JPEG and offscreen plugins (libqt6gui6)
  qt6-charts-dev libqt6opengl6-dev  # the statistics charts (Qt Charts' CMake files need Qt OpenGL)
  libgl-dev                         # OpenGL headers, needed by Qt Gui's CMake files
  libsqlite3-dev                    # the register database
  7zip                              # order packages (7zz)
  xdg-utils                         # opening documents, printouts and the help page (xdg-open)
  qt6-translations-l10n             # Qt's own dialogs and buttons in Polish
  libgtest-dev libgmock-dev         # the tests
  poppler-utils                     # the tests read printed pages back (pdfinfo, pdftotext)
  libbenchmark-dev                  # the benchmarks
  clang-format-14                   # the layout check of the sources (scripts/format.sh)
)
if [ "${1:-}" = "--desktop" ]; then
  # Every written entry is a .doc document: LibreOffice Writer opens and prints it, with its
  # menus and dialogs in Polish (the language pack) and Polish spelling checked (the dictionary).
  PACKAGES+=(libreoffice-writer libreoffice-l10n-pl hunspell-pl)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages are installed."
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${SUDO[@]}" apt-get update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${PACKAGES[@]}"
