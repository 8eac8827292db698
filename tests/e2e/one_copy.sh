#!/usr/bin/env bash
# One program per player file, under Xvfb: a second start on the same orv.cfg wakes the running
# suite and exits 0 without a window of its own; a lock left by a killed run does not stop the
# next start; and temporary files left by a save killed part-way are cleared at start, only
# those of our own pattern.
. "$(dirname "$0")/lib.sh"

start_xvfb
make_appdir

main_windows() {
    xdotool search --onlyvisible --name "$(title 'Velmora Casino')" 2>/dev/null | wc -l
}

start=(321 Y 500 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21)
cfg_lines "${start[@]}"
# Leftovers: two of our pattern, and names that only look alike.
touch "$APPDIR/orv.cfg.Ab12Cd" "$APPDIR/orv.cfg.x9Y8z7" "$APPDIR/orv.cfg.keep" \
    "$APPDIR/orv.cfg.Ab12Cd7" "$APPDIR/notes.txt"

start_app
first=$APP_PID
main=$(wait_window "$(title 'Velmora Casino')")
# The leftovers go and the lock is taken before the window shows.
[ ! -e "$APPDIR/orv.cfg.Ab12Cd" ] && [ ! -e "$APPDIR/orv.cfg.x9Y8z7" ] ||
    fail "leftovers of killed saves were not removed: $(ls "$APPDIR")"
for kept in orv.cfg.keep orv.cfg.Ab12Cd7 notes.txt; do
    [ -e "$APPDIR/$kept" ] || fail "$kept was removed"
done
[ -e "$APPDIR/orv.cfg.lock" ] || fail "no lock beside orv.cfg"

# The first copy changes the ledger in memory, which the second must not overwrite: Game > New
# (credits back to 500, every counter 0), not yet saved.
keys "$main" alt+g n
confirm=$(wait_window '^Confirm$')
keys "$confirm" alt+y
wait_no_window '^Confirm$'

# A second start on the same file: gone at once with status 0, no second window, first alive.
SDL_AUDIODRIVER=dummy "$APPDIR/velmora-casino" >"$APPDIR/second.log" 2>&1 &
second=$!
second_ended() { ! kill -0 "$second" 2>/dev/null; }
wait_until 10 "the second copy is still running" second_ended
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "the second copy exited with $status: $(cat "$APPDIR/second.log")"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows"
expect_cfg "${start[@]}" # the second copy wrote nothing

# The first copy quits: its New is what the file keeps.
keys "$main" alt+g q
wait_clean_exit
zeros=(); for _ in $(seq 21); do zeros+=(0); done
expect_cfg 500 Y 500 "${zeros[@]}"
[ ! -e "$APPDIR/orv.cfg.lock" ] || fail "the lock outlived the program"

# A copy killed outright leaves its lock behind; the next start takes it over and runs.
start_app
wait_window "$(title 'Velmora Casino')" >/dev/null
kill -KILL "$APP_PID"
wait_exit
[ -e "$APPDIR/orv.cfg.lock" ] || fail "the killed copy left no lock (the test needs one)"
start_app
main=$(wait_window "$(title 'Velmora Casino')")
keys "$main" alt+g q
wait_clean_exit
expect_cfg 500 Y 500 "${zeros[@]}"
echo "PASS"
