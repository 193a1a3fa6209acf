#!/usr/bin/env bash
# Window benchmark: time from start to the first drawn frame, peak memory and processor
# time over ten seconds of idle, for the program against a bare Qt window of the same
# size with a menu bar, a list and a 10 ms timer. Runs under one Xvfb server; the two
# programs run in pairs, alternating which goes first.
#
#   bench/window/run.sh [BUILD_DIR] [PAIRS]     (defaults: build, 7)
#
# Each run starts in an empty temporary directory, so the program finds no settings file.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
pairs=${2:-7}
idle=${BENCH_IDLE_SECONDS:-10}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_bare_window bench_vusko2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "<start-up ms> <idle cpu ms> <max rss kB>".
cat >"$work/one.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1
dir=$(mktemp -d)
cd "$dir"
start=${EPOCHREALTIME/./}
# A configuration of the run's own: the user's remembered language does not reach it, and
# the window speaks the language of LANG (Russian unless LANG is English).
out=$(XDG_CONFIG_HOME="$dir" "$program" 2>/dev/null)
rm -rf "$dir"
shown_us=$(( $(sed -n 's/.*shown_ns=\([0-9]*\).*/\1/p' <<<"$out") / 1000 ))
cpu=$(sed -n 's/.*idle_cpu_ms=\([0-9.]*\).*/\1/p' <<<"$out")
rss=$(sed -n 's/.*max_rss_kb=\([0-9]*\).*/\1/p' <<<"$out")
awk -v s="$start" -v e="$shown_us" -v c="$cpu" -v r="$rss" \
  'BEGIN { printf "%.1f %s %s\n", (e - s) / 1000, c, r }'
INNER
chmod +x "$work/one.sh"

cat >"$work/all.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export QT_QPA_PLATFORM=xcb BENCH_IDLE_SECONDS=$idle
bare="$build/bench/window/bench_bare_window"
prog="$build/bench/window/bench_vusko2"
# One run of each, unmeasured, so that both start from warm caches.
"$work/one.sh" "\$bare" >/dev/null
BENCH_IDLE_SECONDS=0 "$work/one.sh" "\$prog" >/dev/null
for ((i = 0; i < $pairs; ++i)); do
  if ((i % 2 == 0)); then order="bare vusko2"; else order="vusko2 bare"; fi
  for which in \$order; do
    if [[ \$which == bare ]]; then p=\$bare; else p=\$prog; fi
    echo "\$which \$("$work/one.sh" "\$p")"
  done
done
INNER
chmod +x "$work/all.sh"

xvfb-run -a -s "-screen 0 1280x1024x24" "$work/all.sh" | tee "$work/results.txt"

median() {  # median of column $2 for program $1
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$work/results.txt" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
printf '%-22s %12s %12s %8s %8s\n' "" "bare window" "vusko2" "ratio" "target"
report() {  # label column target
  local b v
  b=$(median bare "$2")
  v=$(median vusko2 "$2")
  awk -v l="$1" -v b="$b" -v v="$v" -v t="$3" \
    'BEGIN { r = (b > 0) ? v / b : 0; printf "%-22s %12s %12s %8.2f %8s%s\n", l, b, v, r, "<= " t, (r <= t) ? "" : "  MISSED" }'
}
report "start-up (ms)" 2 1.15
report "idle CPU ${idle} s (ms)" 3 1.5
report "peak memory (kB)" 4 1.2
