#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing vusko2 need.
# Idempotent: when every package is already installed it asks apt nothing.
set -euo pipefail

PACKAGES=(
  # build (mold: the fast linker)
  cmake g++ make pkgconf mold
  # Qt 6 widgets, print support (with qt6-base-dev), SVG rendering, Russian translations of
  # Qt's own texts
  qt6-base-dev qt6-svg-dev qt6-translations-l10n
  # Qt Charts for the loss window (its CMake package needs Qt's OpenGL module's)
  qt6-charts-dev libqt6opengl6-dev
  # Qt Linguist tools: lupdate and lrelease, and their CMake functions (the English texts)
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # fonts the window substitutes for its Windows faces
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  # tests, benchmarks, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # the formatting check of the test command
  clang-format
  # headless window tests and screenshots
  xvfb xauth x11-apps xdotool imagemagick
  # desktop integration checks (menu entry, metainfo, project file type) and packaging
  desktop-file-utils appstream shared-mime-info dpkg-dev file
  # PDF checks of the printable report: its text and its page as an image
  poppler-utils
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
