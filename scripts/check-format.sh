#!/usr/bin/env bash
# Fails, naming the places, when a C++ source of the project differs from what
# clang-format makes of it with the repository's .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t sources < <(find src tools tests bench fuzz resources -type f \
  \( -name '*.cpp' -o -name '*.h' \) | sort)
clang-format --dry-run --Werror "${sources[@]}"
