#!/usr/bin/env bash
# The real program under Xvfb, killed outright (SIGKILL: nothing runs at the end) a moment after
# a Keno round settled, with the Keno window still open. The round is in orv.cfg all the same:
# the ledger is saved as rounds end, with the visit's net result so far, not only at the close.
. "$(dirname "$0")/lib.sh"

start_xvfb
make_appdir
load_controls

start=(250 Y 500 4 -30 60 7 12 40 2 -5 9 0 0 0 11 -8 20 3 6 9 1 -2 4)
cfg_lines "${start[@]}"
# Preferences to read, and a temporary folder of its own: a killed suite leaves none of its
# files there (Qt's own runtime folder aside).
mkdir -p "$XDG_CONFIG_HOME/velmora-casino" "$APPDIR/tmp"
printf '[display]\nfourColourDeck=false\n' >"$XDG_CONFIG_HOME/velmora-casino/settings.conf"
export TMPDIR=$APPDIR/tmp
start_app
main=$(wait_window "$(title 'Velmora Casino')")
keno=$(start_keno_draw "$main" 7 18 29 44 63)
# PLAY is usable again once the draw has finished and paid.
wait_button "$keno" Tkenoform Panel3 usable 60

played_saved() {
    [ "$(cfg_line 4)" = $((start[3] + 1)) ]
}
wait_until 10 "the settled round never reached orv.cfg while the suite ran" played_saved
kill -KILL "$APP_PID"
wait_exit
left=$(cd "$TMPDIR" && ls -d velmora-* 2>/dev/null || true)
[ -z "$left" ] || fail "the killed suite left $left in its temporary folder"

mapfile -t lines < <(tr -d '\r' <"$APPDIR/orv.cfg")
[ "${#lines[@]}" -eq 24 ] || fail "orv.cfg has ${#lines[@]} lines"
[ "${lines[5]}" -eq $((start[5] + 1)) ] || fail "Keno's bet is ${lines[5]}, not $((start[5] + 1))"
# The visit was still open: its net result so far is saved with the credits it moved.
[ $((lines[4] - start[4])) -eq $((lines[0] - start[0])) ] ||
    fail "Keno's net won moved by $((lines[4] - start[4])), credits by $((lines[0] - start[0]))"
for i in 1 2 $(seq 6 23); do
    [ "${lines[i]}" = "${start[i]}" ] || fail "line $((i + 1)) moved: ${lines[i]}"
done
echo "keno: credits ${lines[0]}, net won ${lines[4]}"

# The next start takes up what the killed one saved.
start_app
wait_window "$(title 'Velmora Casino')" >/dev/null
rm "$APPDIR/orv.cfg"
kill -TERM "$APP_PID"
wait_clean_exit
[ "$(cfg_line 1)" = "${lines[0]}" ] || fail "the next start has $(cfg_line 1) credits, not ${lines[0]}"
echo "PASS"
