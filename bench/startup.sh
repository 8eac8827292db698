#!/usr/bin/env bash
# Start-up time (to the main window mapped, and to its first painted frame) and peak memory of
# velmora-casino against a bare Qt window, under a private Xvfb; prints, over RUNS alternating
# runs (15 unless set), the medians, their ratios and the spread of the runs (the middle half,
# and the middle half of the run-by-run ratios), and the suite's CPU time while idle for 10 s.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-15}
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

# One field ("mapped", "frame" or "peak") of a program's runs, one a line, in run order.
values() { sed -n "s/.*$1 \([0-9.]*\).*/\1/p" "$work/$2.txt"; }
# The suite's value over the bare one's, run by run: each pair ran one after the other.
ratios() { paste <(values "$1" suite) <(values "$1" bare) | awk '{ printf "%.4f\n", $1 / $2 }'; }
# "median (middle half low-high)" of numbers on standard input.
spread() {
    sort -n | awk -v fmt="$1" '{ v[NR] = $1 } END {
        lo = v[int((NR + 3) / 4)]; mid = v[int((NR + 1) / 2)]; hi = v[int((3 * NR + 3) / 4)]
        printf fmt " (" fmt " to " fmt ")", mid, lo, hi
    }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
line() { # label field format goal
    local s b r m
    s=$(values "$2" suite | spread "$3")
    b=$(values "$2" bare | spread "$3")
    m=$(awk -v s="$(values "$2" suite | median)" -v b="$(values "$2" bare | median)" \
        'BEGIN { printf "%.3f", s / b }')
    r=$(ratios "$2" | spread "%.3f")
    printf "%s suite %s, bare %s\n    ratio of the medians %s (goal <= %s); run by run %s\n" \
        "$1" "$s" "$b" "$m" "$4" "$r"
}
echo "medians of $runs alternating runs, with the middle half of the runs in brackets:"
line "start-up to the window mapped:" mapped "%.1f" 1.05
line "start-up to the first frame:  " frame "%.1f" 1.05
line "peak memory (kB):             " peak "%.0f" 1.10
printf "idle CPU over 10 s: %.3f s (goal < 0.05)\n" "$idle"
