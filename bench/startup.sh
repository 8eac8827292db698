#!/usr/bin/env bash
# Start-up time (to the main window mapped, and to its first painted frame) and peak memory of
# velmora-casino against a bare Qt window, under a private Xvfb; prints medians and ratios, and
# the suite's CPU time while idle for 10 s.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
suite=$(realpath "$build/velmora-casino")
bare=$(realpath "$build/bench/bare_window")
bench=$(realpath "$build/bench/startbench")

for n in $(seq 150 199); do [ -e "/tmp/.X$n-lock" ] || break; done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$n" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cp "$suite" "$work/velmora-casino" # its orv.cfg (never written: runs are killed) stays here
"$bench" 1 0 "$bare" >/dev/null     # warm the file cache for both
"$bench" 1 0 "$work/velmora-casino" >/dev/null

echo "== bare Qt window"
b=$("$bench" "$runs" 0 "$bare" | tee /dev/stderr | tail -n 1)
echo "== velmora-casino"
s=$("$bench" "$runs" 10 "$work/velmora-casino" | tee /dev/stderr | tail -n 1)

val() { sed -n "s/.*$1=\([0-9.-]*\).*/\1/p" <<<"$2"; }
awk -v bm="$(val median_ms "$b")" -v sm="$(val median_ms "$s")" \
    -v bf="$(val median_paint_ms "$b")" -v sf="$(val median_paint_ms "$s")" \
    -v bp="$(val median_peak_kb "$b")" -v sp="$(val median_peak_kb "$s")" \
    -v idle="$(val idle_cpu_s "$s")" 'BEGIN {
    printf "start-up to the window mapped: suite %.1f ms, bare %.1f ms, ratio %.2f (goal <= 1.30)\n", sm, bm, sm / bm
    printf "start-up to the first frame:   suite %.1f ms, bare %.1f ms, ratio %.2f (goal <= 1.30)\n", sf, bf, sf / bf
    printf "peak memory: suite %d kB, bare %d kB, ratio %.2f (goal <= 1.30)\n", sp, bp, sp / bp
    printf "idle CPU over 10 s: %.3f s (goal < 0.05)\n", idle
}'
