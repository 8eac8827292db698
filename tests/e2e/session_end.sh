#!/usr/bin/env bash
# The real program under Xvfb, ended from outside: SIGTERM in the middle of a Keno draw and of a
# BlackJack round, SIGHUP and SIGINT while idle. Each time the round in flight is finished as
# closing its window would, the visit is booked, orv.cfg is written and the program exits 0.
. "$(dirname "$0")/lib.sh"

start_xvfb
make_appdir
load_controls

#           Keno      BlackJack  Jacks      Jokers     Deuces     Slots      Scratch
start=(250 Y 500 4 -30 60 7 12 40 2 -5 9 0 0 0 11 -8 20 3 6 9 1 -2 4)

# Checks the file after one visit to game g with the given total stake: the game's bet grew by
# the stake, its net won by exactly the change in credits, and no other line moved.
expect_visit() {
    local g=$1 stake=$2 played=$3 i
    mapfile -t lines < <(tr -d '\r' <"$APPDIR/orv.cfg")
    [ "${#lines[@]}" -eq 24 ] || fail "orv.cfg has ${#lines[@]} lines"
    local p=$((3 + 3 * g)) n=$((4 + 3 * g)) b=$((5 + 3 * g))
    [ "${lines[b]}" -eq $((start[b] + stake)) ] || fail "game $g: bet ${lines[b]}, not $((start[b] + stake))"
    [ "${lines[p]}" -eq $((start[p] + played)) ] ||
        fail "game $g: played ${lines[p]}, not $((start[p] + played))"
    [ $((lines[n] - start[n])) -eq $((lines[0] - start[0])) ] ||
        fail "game $g: net won moved by $((lines[n] - start[n])), credits by $((lines[0] - start[0]))"
    for i in $(seq 1 23); do
        [ "$i" -eq "$p" ] || [ "$i" -eq "$n" ] || [ "$i" -eq "$b" ] ||
            [ "${lines[i]}" = "${start[i]}" ] || fail "line $((i + 1)) moved: ${lines[i]}"
    done
}

# 1. Keno: five spots, PLAY, and SIGTERM while the balls are falling. The draw is finished at
#    once and paid before the file is written.
cfg_lines "${start[@]}"
start_app
main=$(wait_window "$(title 'Velmora Casino')")
start_keno_draw "$main" 7 18 29 44 63 >/dev/null
kill -TERM "$APP_PID"
wait_clean_exit
expect_visit 0 1 1
echo "keno: credits $(cfg_line 1), net won $(cfg_line 5)"

# 2. BlackJack: DEAL, and SIGTERM while the player's turn waits. The round stays unfinished with
#    its stake taken, as closing the table leaves it, and counts as lost. A dealt blackjack ends
#    the round by itself, so deal until a hand waits for the player.
cfg_lines "${start[@]}"
start_app
main=$(wait_window "$(title 'Velmora Casino')")
click_control "$main" Tmainform Button3D2
bjack=$(wait_window "$(title 'Velmora Casino - BlackJack')")
wait_still "$bjack"
deals=0
while :; do
    # A deal always changes the table; once it has settled, STAND says whether a hand waits.
    before=$(picture_sum "$bjack")
    click_control "$bjack" Tbjackform dealbutton
    deals=$((deals + 1))
    wait_until 10 "DEAL changed nothing on the table" picture_differs "$bjack" "$before"
    wait_still "$bjack"
    is_usable "$bjack" Tbjackform standbutton && break
    ((deals < 6)) || fail "six blackjacks in a row"
done
kill -TERM "$APP_PID"
wait_clean_exit
# The table counts a stake in its bet total when the round is settled: only the finished deals.
expect_visit 1 $((2 * (deals - 1))) "$deals"
echo "blackjack: $deals deals, credits $(cfg_line 1)"

# 3. SIGHUP and SIGINT while idle: the ledger is written as it stands, by the same path as Quit.
for sig in HUP INT; do
    start[0]=$((start[0] + 1))
    cfg_lines "${start[@]}"
    start_app
    # The signals are caught before the window shows.
    wait_window "$(title 'Velmora Casino')" >/dev/null
    rm "$APPDIR/orv.cfg"
    kill "-$sig" "$APP_PID"
    wait_clean_exit
    expect_cfg "${start[@]}"
done
echo "PASS"
