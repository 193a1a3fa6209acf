#!/usr/bin/env bash
# Installs what is missing, builds vusko2 and starts it in the current directory
# (the settings file vusko2.pelnora is read from and written to that directory).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" default
exec "$root/build/src/app/vusko2" "$@"
