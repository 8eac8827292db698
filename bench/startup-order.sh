#!/usr/bin/env bash
# Writes src/startup-order.ld: the functions velmora-casino runs from its start to its first
# frame, in the order they first run, for the link to lay them out together (src/CMakeLists.txt).
# Run it after a change to what the start does, on a build configured with
# -DVELMORA_STARTUP_ORDER=OFF (a profiler does not see names in the laid-out section), then
# rebuild with it on and compare `make bench`.
# Usage: bench/startup-order.sh [BUILD]   (needs valgrind and Xvfb)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=$(realpath "${1:-$root/build}")
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$work/display" && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy LANGUAGE= LC_ALL=C.UTF-8
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
cp "$build/velmora-casino" "$work/velmora-casino"
# The whole start under callgrind (slow: the first frame comes after some seconds), then a quit.
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/profile" \
    "$work/velmora-casino" >/dev/null 2>&1 &
suite=$!
sleep "${SECONDS_TO_FRAME:-30}"
kill -TERM "$suite"
wait "$suite" || true
# Every function of the program the profile names (as "fn=" or "cfn=" of its object), first
# seen first; a constructor or destructor under both of its names, which share one section.
awk -v exe="$work/velmora-casino" '
# Callgrind names each object and function once in full, "(id) name", and by "(id)" after.
function id(entry,   i) { i = entry; sub(/\).*/, "", i); sub(/^\(/, "", i); return i }
function rest(entry,   r) { r = entry; return sub(/^\([0-9]+\) /, "", r) ? r : "" }
function object(entry,   i, r) { i = id(entry); r = rest(entry); if (r != "") objects[i] = r; return objects[i] }
function function_(entry,   i, r) { i = id(entry); r = rest(entry); if (r != "") functions[i] = r; return functions[i] }
/^ob=/  { ob = object(substr($0, 4)); cob = ""; next }
/^cob=/ { cob = object(substr($0, 5)); next }
/^fn=/  { f = function_(substr($0, 4)); if (ob == exe) keep(f); cob = ""; next }
/^cfn=/ { f = function_(substr($0, 5)); if ((cob != "" ? cob : ob) == exe) keep(f); cob = ""; next }
function keep(f) {
    if (f !~ /^_Z/ || f ~ /'"'"'/ || (f in seen)) return
    seen[f] = 1; order[++n] = f
}
END {
    print "/* The code the main window'"'"'s first frame runs, laid out together ahead of the rest of"
    print "   the program; written by bench/startup-order.sh from a profile of the start. A name no"
    print "   longer in the code matches nothing and costs nothing but pages. */"
    print "SECTIONS"
    print "{"
    print "  .text.velmora.startup :"
    print "  {"
    print "    *(.text.startup .text.startup.*)"
    for (i = 1; i <= n; ++i) {
        f = order[i]
        names[1] = f; count = 1
        g = f
        if (sub(/C1E/, "C2E", g) || sub(/D1E/, "D2E", g)) names[++count] = g
        # A function and the part the compiler judged cold (first-time paths such as a static
        # local's guard, which the start does run) go together.
        for (k = 1; k <= count; ++k)
            printf "    *(.text.%s .text.unlikely.%s)\n", names[k], names[k]
    }
    print "  }"
    print "}"
    print "INSERT BEFORE .text;"
}' "$work/profile" >"$root/src/startup-order.ld"
echo "startup-order.sh: $(grep -c '^    \*(.text._Z' "$root/src/startup-order.ld") sections in src/startup-order.ld"
