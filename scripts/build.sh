#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json (default, sanitize or fuzz):
#   build.sh [PRESET] [extra cmake arguments...]      (default: default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
shift || true
cd "$root"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
