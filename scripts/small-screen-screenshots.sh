#!/usr/bin/env bash
# Screenshots on a 1024×768 screen, in Russian and in English: for a double-ended forward
# converter (one primary and one secondary winding, on a ring) and for the flyback converter, the main window's input
# view with the flux field's tooltip shown, then its results view; the loss window and the
# adviser after the flyback calculation. Needs xvfb-run, xdotool and ImageMagick's import.
#
#   scripts/small-screen-screenshots.sh [BUILD_DIR]     (default: build)
#
# Writes docs/screenshots/small-screen/LANGUAGE-DESIGN-input.png, …-results.png,
# LANGUAGE-flyback-loss.png and LANGUAGE-flyback-adviser.png, LANGUAGE being ru or en.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out="$root/docs/screenshots/small-screen"
mkdir -p "$out"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target vusko2 vusko2_loss_window vusko2_adviser_window \
  >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The designs, every field filled: settings lines 15 and 16 give the core (2: E) and the
# converter (21: one primary winding, one secondary winding, on a ring 40×24×16; 3: the
# flyback on an E core).
declare -A designs=(
  [bridge]='40 24 16 "" 310 24 40 1 1 "" "" 0,15 "" 1 1 21'
  [flyback]='60 60 10 10 300 12 30 1 1 2 2000 0,2 450 0,2 2 3'
)

# shoot.sh LANGUAGE DESIGN STAGE: starts the program in LANGUAGE on DESIGN; with STAGE
# "main" hovers over the flux field until its tooltip shows and shoots the screen, clicks
# «Расчет» and shoots the screen again; with "loss" or "adviser" clicks «Расчет», opens the
# loss window (Ctrl+L) or the adviser (Ctrl+Shift+P, its search started with Enter) and
# shoots the screen.
cat >"$work/shoot.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
language=\$1 design=\$2 stage=\$3
home="$work/\$language-\$design"
cd "\$home"
XDG_CONFIG_HOME="\$home" LANG=ru_RU.UTF-8 "$build/src/app/vusko2" 2>/dev/null &
program=\$!
window=\$(timeout 20 xdotool search --sync --onlyvisible --name 'vusko' | head -n 1)
# Without a window manager the window is active, and shows tooltips, once it has the focus.
xdotool windowfocus "\$window"
sleep 1
# The client area's fields lie below the menu bar: the flux field at 8, 296, «Расчет» at
# 16, 200.
height=\$(xdotool getwindowgeometry --shell "\$window" | sed -n 's/^HEIGHT=//p')
menu=\$((height - 552))
if [[ \$stage == main ]]; then
  xdotool mousemove --window "\$window" 38 \$((menu + 304))
  sleep 0.3
  xdotool mousemove --window "\$window" 40 \$((menu + 306))
  sleep 2
  import -window root "$out/\$language-\$design-input.png"
fi
xdotool mousemove --window "\$window" 40 \$((menu + 208)) click 1
sleep 1
case \$stage in
main) import -window root "$out/\$language-\$design-results.png" ;;
loss)
  xdotool key --window "\$window" ctrl+l
  sleep 2
  import -window root "$out/\$language-\$design-loss.png"
  ;;
adviser)
  xdotool key --window "\$window" ctrl+shift+p
  sleep 2
  adviser=\$(xdotool search --onlyvisible --pid "\$program" | grep -v "^\$window\$" | head -n 1)
  xdotool key --window "\$adviser" Return
  # Every core with every material with loss data: some seconds on two cores.
  sleep \${ADVISER_SECONDS:-30}
  import -window root "$out/\$language-\$design-adviser.png"
  ;;
esac
kill "\$program"
wait "\$program" 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"

for language in ru en; do
  for design in "${!designs[@]}"; do
    home="$work/$language-$design"
    mkdir -p "$home/vusko2"
    printf '[interface]\nlanguage=%s\n' "$language" >"$home/vusko2/vusko2.conf"
    eval "printf '%s\r\n' ${designs[$design]}" >"$home/vusko2.pelnora"
    stages=(main)
    [[ $design == flyback ]] && stages+=(loss adviser)
    for stage in "${stages[@]}"; do
      xvfb-run -a -s "-screen 0 1024x768x24" "$work/shoot.sh" "$language" "$design" "$stage"
    done
  done
done
