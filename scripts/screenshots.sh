#!/usr/bin/env bash
# Screenshots of the main window for the README, taken under Xvfb: the input view and the
# results view (E core, flyback converter, a complete report). Needs xvfb-run, xdotool and
# ImageMagick's import.
#
#   scripts/screenshots.sh [BUILD_DIR]     (default: build)
#
# Writes docs/screenshots/input-view.png and docs/screenshots/results-view.png, and the
# input view again as docs/screenshots/main-window.png, the picture of the desktop metainfo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out="$root/docs/screenshots"
mkdir -p "$out"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target vusko2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The settings the program starts from: an E core (line 15: 2) for a flyback converter
# (line 16: 3) with every field filled in.
printf '%s\r\n' 60 60 10 10 300 12 30 1 1 2 2000 0,2 450 0,2 2 3 >"$work/vusko2.pelnora"

cat >"$work/shoot.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
cd "$work"
LANG=ru_RU.UTF-8 "$build/src/app/vusko2" 2>/dev/null &
program=\$!
window=\$(timeout 20 xdotool search --sync --onlyvisible --name 'vusko' | head -n 1)
sleep 1
import -window "\$window" "$out/input-view.png"
# The caption "Расчет" lies at 16, 200 in the client area, below the menu bar.
height=\$(xdotool getwindowgeometry --shell "\$window" | sed -n 's/^HEIGHT=//p')
menu=\$((height - 552))
xdotool mousemove --window "\$window" 40 \$((menu + 208)) click 1
sleep 1
import -window "\$window" "$out/results-view.png"
kill "\$program"
INNER
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/shoot.sh"
cp "$out/input-view.png" "$out/main-window.png"
echo "written: $out/input-view.png $out/results-view.png $out/main-window.png"
