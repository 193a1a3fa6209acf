#!/usr/bin/env bash
# Screenshots of the catalogue's dialogs for the README, taken under Xvfb: «Сердечник…»
# with a search typed in, «Материал…» and «Провод…» after a report whose wires fit. Needs
# xvfb-run, xdotool and ImageMagick's import.
#
#   scripts/catalogue_screenshots.sh [BUILD_DIR]     (default: build)
#
# Writes docs/screenshots/catalogue-core.png, catalogue-material.png, catalogue-wire.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out="$root/docs/screenshots"
mkdir -p "$out"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target vusko2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A ring core for a double-ended converter whose windings fit: the report has ranges.
printf '%s\r\n' 40 24 10 '' 155 15 40 1 1 '' 2000 0,2 '' 2 1 21 >"$work/vusko2.pelnora"

cat >"$work/shoot.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
trap 'echo "screenshot step failed at line \$LINENO" >&2' ERR
cd "$work"
export XDG_CONFIG_HOME="$work/config"
LANG=ru_RU.UTF-8 "$build/src/app/vusko2" 2>/dev/null &
program=\$!
sleep 3
window=\$(timeout 20 xdotool search --sync --onlyvisible --name 'vusko' | head -n 1)
height=\$(xdotool getwindowgeometry --shell "\$window" | sed -n 's/^HEIGHT=//p')
menu=\$((height - 552))

# Opens the n-th item of the last menu, «Справочник»: a click opens the first menu, Left
# wraps round to the last one, the arrows and Enter choose the item.
open_item() {
  xdotool mousemove --window "\$window" 30 \$((menu / 2)) click 1
  sleep 1
  xdotool key Left
  sleep 0.5
  for _ in \$(seq 2 "\$1"); do xdotool key Down; sleep 0.3; done
  sleep 1
  xdotool key Return
}
shoot() {
  # xdotool's name patterns do not take Cyrillic: the dialog is the visible window that
  # is not the main one.
  local dialog=""
  for _ in \$(seq 40); do
    dialog=\$(xdotool search --onlyvisible --name '.' | grep -vx "\$window" | tail -n 1 || true)
    [ -n "\$dialog" ] && break
    sleep 0.25
  done
  sleep 0.5
  xdotool type --delay 60 "\$2"
  sleep 0.7
  import -window "\$dialog" "$out/\$3"
  xdotool key Escape
  sleep 0.5
}

open_item 1; shoot 'Сердечник' 'E 55' catalogue-core.png
open_item 2; shoot 'Материал' 'N' catalogue-material.png
# "Расчет" at 16, 200 of the client area writes the report; then the wires.
xdotool mousemove --window "\$window" 40 \$((menu + 208)) click 1
sleep 1
open_item 3; shoot 'провод' '' catalogue-wire.png
kill "\$program"
INNER
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$work/shoot.sh"
echo "written: $out/catalogue-core.png $out/catalogue-material.png $out/catalogue-wire.png"
