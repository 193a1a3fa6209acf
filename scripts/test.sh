#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs the whole test
# suite twice: once as built for use, once under AddressSanitizer and
# UndefinedBehaviorSanitizer (the presets default and sanitize of CMakePresets.json).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
cd "$root"

"$root/scripts/build.sh" default
ctest --preset default -j"$(nproc)"

"$root/scripts/build.sh" sanitize
ctest --preset sanitize -j"$(nproc)"
