#!/usr/bin/env bash
# The real program under Xvfb, played with real mouse clicks: every game opened from its button,
# one full round in each, closed with its EXIT; then Stats > Statistics, Stats > Odds and
# Game > Quit. The 24 lines written must count each round, and the credits and statistics must
# be what the windows showed last.
. "$(dirname "$0")/lib.sh"

start_xvfb
make_appdir
load_controls

# What the program shows under Xvfb must be what `make screenshots` pictures offscreen: the same
# screen, the same scale for every window, every control in the same place.
SDL_AUDIODRIVER=dummy "$E2E_TOOL" --offscreen --controls >"$APPDIR/controls-offscreen.txt" \
    2>/dev/null || fail "velmora-screenshots --offscreen --controls failed"
grep -q '^screen 1024 768 96$' "$CONTROLS" || fail "Xvfb screen: $(grep '^screen' "$CONTROLS")"
diff "$CONTROLS" "$APPDIR/controls-offscreen.txt" >&2 ||
    fail "the offscreen layout differs from the one under Xvfb"

# A ledger with a history: credits 250, sound on, bankroll 500, and counters from earlier runs.
#           Keno      BlackJack  Jacks      Jokers     Deuces     Slots      Scratch
start=(250 Y 500 4 -30 60 7 12 40 2 -5 9 0 0 0 11 -8 20 3 6 9 1 -2 4)
cfg_lines "${start[@]}"
stake=(1 2 1 1 1 1 2) # the first bet of each game window

start_app
main=$(wait_window "$(title 'Velmora Casino')")

# Opens a game from its button and prints the game window's id.
open_game() {
    click_control "$main" Tmainform "$1"
    wait_window "$(title "$2")"
}

close_game() {
    click_control "$1" "$2" "$3"
    wait_no_window "$(title "$4")"
}

# Keno: five spots, Play, and the draw of twenty balls until Play is usable again.
keno=$(open_game Button3D1 'Velmora Casino Keno')
for spot in 7 18 29 44 63; do click_control "$keno" Tkenoform "ProPanel$spot"; done
click_control "$keno" Tkenoform Panel3
wait_button "$keno" Tkenoform Panel3 unusable 3
wait_button "$keno" Tkenoform Panel3 usable 20
screenshot_window "$keno" play-keno
close_game "$keno" Tkenoform Panel2 'Velmora Casino Keno'

# BlackJack: DEAL, then STAND, after which the dealer has played and DEAL is offered again. A
# blackjack dealt to either side ends the round by itself, with STAND never offered.
bjack=$(open_game Button3D2 'Velmora Casino - BlackJack')
wait_still "$bjack"
before=$(picture_sum "$bjack")
click_control "$bjack" Tbjackform dealbutton
wait_until 10 "DEAL changed nothing on the table" picture_differs "$bjack" "$before"
wait_still "$bjack"
if is_usable "$bjack" Tbjackform standbutton; then
    click_control "$bjack" Tbjackform standbutton
fi
wait_button "$bjack" Tbjackform dealbutton usable 3
wait_button "$bjack" Tbjackform standbutton unusable 1
screenshot_window "$bjack" play-blackjack
close_game "$bjack" Tbjackform exit 'Velmora Casino - BlackJack'

first_card_held() {
    local pos cx cy w h rgb r g b
    pos=$(control "$2" draw1) || exit 1
    read -r cx cy w h <<<"$pos"
    rgb=$(pixel "$1" $((cx - w / 2 + 4)) "$cy")
    read -r r g b <<<"$rgb"
    ((r > 180 && g < 80 && b < 80))
}

# Each poker machine: DEAL, hold the first card by clicking its face, DRAW.
poker() {
    local button=$1 cls=$2 caption=$3 artefact=$4 id
    id=$(open_game "$button" "$caption")
    # The deal is made before the click on the card reaches the window.
    click_control "$id" "$cls" dealbutton
    click_control "$id" "$cls" card1
    # A held card shows a red "HOLD" below it; a click without a hand dealt holds nothing.
    wait_until 10 "$caption: card 1 not held after DEAL" first_card_held "$id" "$cls"
    click_control "$id" "$cls" dealbutton
    wait_button "$id" "$cls" dealbutton usable 3
    screenshot_window "$id" "$artefact"
    close_game "$id" "$cls" exit "$caption"
}
poker Button3D3 Tstudform 'Velmora Casino - Jacks or Better Poker' play-jacks-or-better
poker Button3D4 Tjokersform 'Velmora Casino - Jokers Wild Poker' play-jokers-wild
poker Button3D5 Tdeucesform 'Velmora Casino - Deuces Wild Poker' play-deuces-wild

# Slots: SPIN, then the three reels stop one after the other and SPIN turns green again.
slots=$(open_game Button3D6 'Velmora Casino - Slots')
click_control "$slots" Tslotform spinbutton
wait_button "$slots" Tslotform spinbutton unusable 3 0.5 0.2
wait_button "$slots" Tslotform spinbutton usable 10 0.5 0.2
screenshot_window "$slots" play-slots
close_game "$slots" Tslotform ktBevelButton2 'Velmora Casino - Slots'

# Scratch Card: PLAY, then six squares open one a second and the card is paid.
scratch=$(open_game Button3D7 'Velmora Casino - Scratch Card')
click_control "$scratch" Tscratchform playbutton
wait_button "$scratch" Tscratchform playbutton unusable 3
wait_button "$scratch" Tscratchform playbutton usable 12
screenshot_window "$scratch" play-scratch-card
close_game "$scratch" Tscratchform Panel2 'Velmora Casino - Scratch Card'

# Stats > Statistics, with every visit booked.
keys "$main" alt+s s
stats=$(wait_window "$(title 'Velmora Casino - Stats')")
wait_still "$stats"
screenshot_window "$stats" play-stats
click_control "$stats" Tstatsform BitBtn1
wait_no_window "$(title 'Velmora Casino - Stats')"

# Stats > Odds: the poker figures are worked out while the window is up; Escape closes it.
keys "$main" alt+s o
odds=$(wait_window "$(title 'Velmora Casino - Odds')")
wait_still "$odds"
screenshot_window "$odds" play-odds
keys "$odds" Escape
wait_no_window "$(title 'Velmora Casino - Odds')"

# The main window as it stood last, drawn again where Stats covered it, then Game > Quit. Its
# credits were brought up to date when the last game closed.
xdotool mousemove --sync 0 0
wait_still "$main"
screenshot_window "$main" play-main
keys "$main" alt+g q
wait_exit

# The file: 24 lines, each ended by CR LF, each of its kind.
cfg="$APPDIR/orv.cfg"
[ -f "$cfg" ] || fail "orv.cfg was not written"
cp "$cfg" "$E2E_ARTIFACTS/play-orv.cfg"
mapfile -t lines < <(sed 's/\r$//' "$cfg")
[ "${#lines[@]}" -eq 24 ] || fail "orv.cfg has ${#lines[@]} lines"
[ "$(grep -c $'\r$' "$cfg")" -eq 24 ] || fail "orv.cfg has lines not ended by CR LF"
[ "$(tail -c 2 "$cfg" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the last line has no CR LF"
for i in $(seq 0 23); do
    if [ "$i" -eq 1 ]; then
        [ "${lines[1]}" = Y ] || fail "line 2 is '${lines[1]}', not Y"
    else
        [[ ${lines[i]} =~ ^-?(0|[1-9][0-9]*)$ ]] || fail "line $((i + 1)) is '${lines[i]}'"
    fi
done
[ "${lines[2]}" = 500 ] || fail "bankroll ${lines[2]}, not 500"

# One round each: played up by 1 and bet up by the stake; the visit's net change can lose no
# more than the stake, and the credits are the start plus every game's change.
expected_credits=${start[0]}
for g in 0 1 2 3 4 5 6; do
    p=$((3 + 3 * g)) n=$((4 + 3 * g)) b=$((5 + 3 * g))
    [ "${lines[p]}" -eq $((start[p] + 1)) ] ||
        fail "game $g: played ${lines[p]}, expected $((start[p] + 1))"
    [ "${lines[b]}" -eq $((start[b] + stake[g])) ] ||
        fail "game $g: bet ${lines[b]}, expected $((start[b] + stake[g]))"
    change=$((lines[n] - start[n]))
    ((change >= -stake[g])) || fail "game $g: net won changed by $change on a stake of ${stake[g]}"
    expected_credits=$((expected_credits + change))
done
[ "${lines[0]}" -eq "$expected_credits" ] ||
    fail "credits ${lines[0]}, but the start and the booked visits give $expected_credits"

# What the windows showed: the program renders the main window and the statistics for the
# written ledger on this display; the status bar's credits panel and the statistics grid on
# screen must be exactly those pixels. A ledger one credit richer must not match.
crop() { # image control-class control-name output
    local pos cx cy w h
    pos=$(control "$2" "$3") || exit 1
    read -r cx cy w h <<<"$pos"
    convert "$1" -crop "${w}x${h}+$((cx - w / 2))+$((cy - h / 2))" +repage "$4"
}
differing() { # a b: prints the number of differing pixels
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
ref="$APPDIR/reference" richer="$APPDIR/richer"
"$E2E_TOOL" --render "$APPDIR" "$ref" >/dev/null 2>&1 || fail "velmora-screenshots --render failed"
mkdir -p "$richer"
{ printf '%s\r\n' $((lines[0] + 1)); sed -n '2,24p' "$cfg"; } >"$richer/orv.cfg"
"$E2E_TOOL" --render "$richer" "$richer" >/dev/null 2>&1 || fail "velmora-screenshots --render failed"

crop "$E2E_ARTIFACTS/play-main.png" Tmainform StatusPanel0 "$APPDIR/shown-credits.png"
crop "$ref/main.png" Tmainform StatusPanel0 "$APPDIR/ref-credits.png"
crop "$richer/main.png" Tmainform StatusPanel0 "$APPDIR/richer-credits.png"
[ "$(differing "$APPDIR/shown-credits.png" "$APPDIR/ref-credits.png")" = 0 ] ||
    fail "the status bar did not show 'Credits: ${lines[0]}' (see play-main.png)"
[ "$(differing "$APPDIR/shown-credits.png" "$APPDIR/richer-credits.png")" != 0 ] ||
    fail "the credits panel comparison cannot tell ${lines[0]} from $((lines[0] + 1))"

crop "$E2E_ARTIFACTS/play-stats.png" Tstatsform sg "$APPDIR/shown-stats.png"
crop "$ref/stats.png" Tstatsform sg "$APPDIR/ref-stats.png"
[ "$(differing "$APPDIR/shown-stats.png" "$APPDIR/ref-stats.png")" = 0 ] ||
    fail "the statistics shown differ from the counters written (see play-stats.png)"

echo "PASS: credits ${lines[0]}; counters $(sed -n '4,24p' "$cfg" | tr -d '\r' | tr '\n' ' ')"
