#!/usr/bin/env bash
# Screenshots for the README, taken under Xvfb: the main window's input view and results
# view (E core, flyback converter, a complete report), the window «Потери и нагрев»
# after that calculation and after one for a single-ended forward converter on a ring, and
# the window «Подбор сердечника» after a search for the flyback converter.
# Needs xvfb-run, xdotool and ImageMagick's import.
#
#   scripts/screenshots.sh [BUILD_DIR]     (default: build)
#
# Writes docs/screenshots/input-view.png and docs/screenshots/results-view.png, the input
# view again as docs/screenshots/main-window.png, the picture of the desktop metainfo, and
# docs/screenshots/loss-flyback.png, docs/screenshots/loss-forward.png and
# docs/screenshots/adviser.png; and, through
# scripts/menu-screenshots.sh, the menu bar in Russian and in English.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out="$root/docs/screenshots"
mkdir -p "$out"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target vusko2 vusko2_loss_window vusko2_adviser_window \
  >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The settings each program run starts from: the flyback converter on an E core (line 15:
# 2, line 16: 3) and the single-ended forward converter on a ring (1, 1), every field filled.
mkdir -p "$work/flyback" "$work/forward"
printf '%s\r\n' 60 60 10 10 300 12 30 1 1 2 2000 0,2 450 0,2 2 3 >"$work/flyback/vusko2.pelnora"
printf '%s\r\n' 40 24 16 "" 310 24 40 1 1 "" "" 0,2 "" 1,5 1 1 >"$work/forward/vusko2.pelnora"

# shoot.sh DESIGN [main|adviser]: starts the program on the design, shoots the input view
# (with "main"), clicks «Расчет», shoots the results view (with "main"), opens the loss
# window with Ctrl+L and shoots it; with "adviser" instead, opens «Подбор сердечника» with
# Ctrl+Shift+P after «Расчет», starts the search with Enter («Подобрать» has the focus),
# waits for it and shoots the window.
cat >"$work/shoot.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
name=\$1
cd "$work/\$name"
# The loss window's choices start from their defaults (N87, the calculation's core, 25 °C).
XDG_CONFIG_HOME="$work/\$name" LANG=ru_RU.UTF-8 "$build/src/app/vusko2" 2>/dev/null &
program=\$!
window=\$(timeout 20 xdotool search --sync --onlyvisible --name 'vusko' | head -n 1)
sleep 1
[[ \${2:-} == main ]] && import -window "\$window" "$out/input-view.png"
# The caption "Расчет" lies at 16, 200 in the client area, below the menu bar.
height=\$(xdotool getwindowgeometry --shell "\$window" | sed -n 's/^HEIGHT=//p')
menu=\$((height - 552))
xdotool mousemove --window "\$window" 40 \$((menu + 208)) click 1
sleep 1
if [[ \${2:-} == adviser ]]; then
  xdotool key --window "\$window" ctrl+shift+p
  sleep 2
  # The program's other visible window is «Подбор сердечника».
  adviser=\$(xdotool search --onlyvisible --pid "\$program" | grep -v "^\$window\$" | head -n 1)
  xdotool key --window "\$adviser" Return
  # Every core with every material with loss data: some seconds on two cores.
  sleep \${ADVISER_SECONDS:-30}
  import -window "\$adviser" "$out/adviser.png"
  kill "\$program"
  wait "\$program" 2>/dev/null || true
  exit 0
fi
[[ \${2:-} == main ]] && import -window "\$window" "$out/results-view.png"
xdotool key --window "\$window" ctrl+l
sleep 2
# The program's other visible window is the loss window.
loss=\$(xdotool search --onlyvisible --pid "\$program" | grep -v "^\$window\$" | head -n 1)
import -window "\$loss" "$out/loss-\$name.png"
kill "\$program"
wait "\$program" 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/shoot.sh" flyback main
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/shoot.sh" forward
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/shoot.sh" flyback adviser
cp "$out/input-view.png" "$out/main-window.png"
"$root/scripts/menu-screenshots.sh" "$build"
echo "written: $out/input-view.png $out/results-view.png $out/main-window.png" \
  "$out/loss-flyback.png $out/loss-forward.png $out/adviser.png"
