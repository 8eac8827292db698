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

work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$work/display" && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy
xdpyinfo >/dev/null 2>&1 || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }

cp "$suite" "$work/velmora-casino" # its orv.cfg (never written: runs are killed) stays here
# The round history and the preferences too, never in the home of whoever runs the benchmark.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
"$bench" 1 0 "$bare" >/dev/null     # warm the file cache for both
"$bench" 1 0 "$work/velmora-casino" >/dev/null

# The two programs take turns, run by run, so that a machine that slows down or speeds up
# during the benchmark weighs on both alike.
: >"$work/bare.txt"
: >"$work/suite.txt"
for i in $(seq "$runs"); do
    "$bench" 1 0 "$bare" | grep '^run' | sed "s/^run 1/bare run $i/" | tee -a "$work/bare.txt"
    "$bench" 1 0 "$work/velmora-casino" | grep '^run' | sed "s/^run 1/suite run $i/" |
        tee -a "$work/suite.txt"
done
idle=$("$bench" 1 10 "$work/velmora-casino" | sed -n 's/.*idle_cpu_s=\([0-9.-]*\).*/\1/p')

# Median of one field ("mapped", "frame" or "peak") over a program's runs.
median() {
    sed -n "s/.*$1 \([0-9.]*\).*/\1/p" "$work/$2.txt" | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
awk -v bm="$(median mapped bare)" -v sm="$(median mapped suite)" \
    -v bf="$(median frame bare)" -v sf="$(median frame suite)" \
    -v bp="$(median peak bare)" -v sp="$(median peak suite)" -v idle="$idle" 'BEGIN {
    printf "start-up to the window mapped: suite %.1f ms, bare %.1f ms, ratio %.2f (goal <= 1.10)\n", sm, bm, sm / bm
    printf "start-up to the first frame:   suite %.1f ms, bare %.1f ms, ratio %.2f (goal <= 1.10)\n", sf, bf, sf / bf
    printf "peak memory: suite %d kB, bare %d kB, ratio %.2f (goal <= 1.15)\n", sp, bp, sp / bp
    printf "idle CPU over 10 s: %.3f s (goal < 0.05)\n", idle
}'
