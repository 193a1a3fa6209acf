#!/usr/bin/env bash
# The window at its default size with the menu «Файл» open, in Russian and in English: every
# menu stands in the bar. Taken under Xvfb; scripts/screenshots.sh runs it after its own.
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
#
#   scripts/menu-screenshots.sh [BUILD_DIR]     (default: build; the program built there)
#
# Writes docs/screenshots/menu-russian.png and docs/screenshots/menu-english.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out="$root/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/shoot.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
language=\$1
mkdir -p "$work/\$language/vusko2"
cd "$work/\$language"
printf '[interface]\nlanguage=%s\n' "\$language" >"$work/\$language/vusko2/vusko2.conf"
XDG_CONFIG_HOME="$work/\$language" LANG=ru_RU.UTF-8 "$build/src/app/vusko2" 2>/dev/null &
program=\$!
window=\$(timeout 20 xdotool search --sync --onlyvisible --name 'vusko' | head -n 1)
sleep 1
eval "\$(xdotool getwindowgeometry --shell "\$window")"
# «Файл», the last menu of the bar, ends before x = 630 in the bar's font; from its last item
# up to «Справочник» (the keyboard passes over the report commands, disabled without a report)
# and its submenu open.
xdotool mousemove --window "\$window" 600 10 click 1
sleep 1
xdotool key Up Up Up Up Right
sleep 1
import -window root "$work/screen.png"
# The window and the menus that hang below it.
convert "$work/screen.png" -crop "\$((WIDTH + 260))x\$((HEIGHT + 20))+\$X+\$Y" +repage \
  "$out/menu-\$2.png"
kill "\$program"
wait "\$program" 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/shoot.sh" ru russian
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/shoot.sh" en english
echo "written: $out/menu-russian.png $out/menu-english.png"
