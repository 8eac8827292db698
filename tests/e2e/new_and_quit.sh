#!/usr/bin/env bash
# The real program under Xvfb: Game > New answered Yes by its underlined letters, then
# Game > Quit, and the 24 lines it writes; then a damaged file reported by the Information box,
# and a FIFO in the file's place.
. "$(dirname "$0")/lib.sh"

start_xvfb
make_appdir

zeros=(); for _ in $(seq 21); do zeros+=(0); done
counters=(); for i in $(seq 4 24); do counters+=("$i"); done

# 1. New with a bankroll of 5000 and 37 credits, then Quit.
cfg_lines 37 Y 5000 "${counters[@]}"
start_app
main=$(wait_window '^Velmora Casino$')
wait_still "$main"
screenshot main-window
keys "$main" alt+g n
confirm=$(wait_window '^Confirm$')
screenshot confirm-new
keys "$confirm" alt+y
wait_no_window '^Confirm$'
keys "$main" alt+g q
wait_exit
expect_cfg 5000 Y 5000 "${zeros[@]}"

# 2. Line 5 damaged: one Information box, then the values before line 5 are kept.
cfg_lines 37 N 5000 3 abc "${counters[@]:2}"
start_app
info=$(wait_window '^Information$')
screenshot bad-config-information
keys "$info" Return
wait_no_window '^Information$'
main=$(wait_window '^Velmora Casino$')
keys "$main" alt+g q
wait_exit
expect_cfg 37 N 5000 3 "${zeros[@]:1}"

# 3. A FIFO in the file's place: the start does not hang on it but reports a reading error, and
#    the quit reports the save it refuses, leaving the FIFO as it was.
rm "$APPDIR/orv.cfg"
mkfifo "$APPDIR/orv.cfg"
start_app
info=$(wait_window '^Information$')
keys "$info" Return
wait_no_window '^Information$'
main=$(wait_window '^Velmora Casino$')
keys "$main" alt+g q
info=$(wait_window '^Information$')
keys "$info" Return
wait_exit
[ "$EXIT_STATUS" -ne 0 ] || fail "a save that failed ended with status 0"
[ -p "$APPDIR/orv.cfg" ] || fail "the FIFO was replaced"
echo "PASS"
