#!/usr/bin/env bash
# Screenshots of the main window for the README, taken under Xvfb: the input view and the
# results view (E core, flyback converter, a complete report). Needs xvfb-run, xdotool and
# ImageMagick's import.
#
#   scripts/screenshots.sh [BUILD_DIR]     (default: build)
#
# Writes docs/screenshots/input-view.png and docs/screenshots/results-view.png, and the
# input view again as docs/screenshots/main-window.png, the picture of the desktop metainfo;
# then the same two views of the English window, english-window.png and english-results.png.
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

# One program run: LANG decides the window's language, since the configuration folder is
# fresh and holds no choice. Takes the input view as $2 and the results view as $3.
cat >"$work/shoot.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
lang=\$1
rm -rf "$work/config" && mkdir "$work/config"
cd "$work"
XDG_CONFIG_HOME="$work/config" LANG=\$lang "$build/src/app/vusko2" 2>/dev/null &
program=\$!
window=\$(timeout 20 xdotool search --sync --onlyvisible --name 'vusko' | head -n 1)
sleep 1
import -window "\$window" "\$2"
# The caption "Расчет" lies at 16, 200 in the client area, below the menu bar.
height=\$(xdotool getwindowgeometry --shell "\$window" | sed -n 's/^HEIGHT=//p')
menu=\$((height - 552))
xdotool mousemove --window "\$window" 40 \$((menu + 208)) click 1
sleep 1
import -window "\$window" "\$3"
kill "\$program"
wait "\$program" 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"

cat >"$work/all.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
"$work/shoot.sh" ru_RU.UTF-8 "$out/input-view.png" "$out/results-view.png"
"$work/shoot.sh" en_GB.UTF-8 "$out/english-window.png" "$out/english-results.png"
INNER
chmod +x "$work/all.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/all.sh"
cp "$out/input-view.png" "$out/main-window.png"
echo "written: $out/input-view.png $out/results-view.png $out/main-window.png" \
  "$out/english-window.png $out/english-results.png"
