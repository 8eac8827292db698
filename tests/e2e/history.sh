#!/usr/bin/env bash
# The round history in the real program. It opens with the first game window, not at start. A
# damaged file in its place is told about in one Information box, moved aside and replaced, and
# the round played next is in the fresh file, agreeing with orv.cfg; Stats > History opens on
# it. Then a data folder the program may not write: one Information box, and play goes on
# unrecorded. Root writes anywhere, so as root the program runs as "nobody" there.
. "$(dirname "$0")/lib.sh"

command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/install-deps)"

start_xvfb
make_appdir
load_controls
data="$XDG_DATA_HOME/velmora-casino"
history="$data/history.sqlite"
info_boxes() { xdotool search --onlyvisible --name '^Information$' 2>/dev/null | wc -l; }

# Opens Keno, the first window that records rounds: the history opens with it, and its one
# Information box, saved as a screenshot, comes up over it and is closed. Then one draw on
# spots 3 14 25, and the Keno window closes.
keno_after_information() {
    local main=$1 shot=$2 keno info spot
    click_control "$main" Tmainform Button3D1
    keno=$(wait_window "$(title 'Velmora Casino Keno')")
    info=$(wait_window '^Information$')
    screenshot "$shot"
    keys "$info" Return
    wait_no_window '^Information$'
    for spot in 3 14 25; do click_control "$keno" Tkenoform "ProPanel$spot"; done
    click_control "$keno" Tkenoform Panel3
    wait_button "$keno" Tkenoform Panel3 usable 20
    [ "$(info_boxes)" -eq 0 ] || fail "a second Information box"
    click_control "$keno" Tkenoform Panel2
    wait_no_window "$(title 'Velmora Casino Keno')"
}

# 1. A damaged history.
mkdir -p "$data"
for _ in $(seq 300); do echo 'these are not the rounds you are looking for'; done >"$history"
cp "$history" "$APPDIR/damaged.copy"
start_app
main=$(wait_window "$(title 'Velmora Casino')")
wait_still "$main"
# Nothing is opened at start: the file is as it was, and nothing was said.
cmp -s "$history" "$APPDIR/damaged.copy" || fail "the history was touched at start"
[ "$(info_boxes)" -eq 0 ] || fail "an Information box at start"
keno_after_information "$main" history-damaged-information
aside=("$data"/history.sqlite.damaged-*)
[ "${#aside[@]}" -eq 1 ] && [ -f "${aside[0]}" ] || fail "not one file moved aside: ${aside[*]}"
[[ "$(basename "${aside[0]}")" =~ ^history\.sqlite\.damaged-[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] ||
    fail "moved aside as $(basename "${aside[0]}")"
cmp -s "${aside[0]}" "$APPDIR/damaged.copy" || fail "the damaged file was changed"
# The round is in the history as soon as its result shows, before anything is saved.
rounds=$(sqlite3 "$history" "SELECT count(*) FROM rounds WHERE game = 0") ||
    fail "the fresh history cannot be read"
[ "$rounds" -eq 1 ] || fail "$rounds Keno rounds in the fresh history"

keys "$main" alt+s h
window=$(wait_window "$(title 'Velmora Casino - History')")
wait_still "$window"
screenshot_window "$window" history-window
keys "$window" Escape
wait_no_window "$(title 'Velmora Casino - History')"
keys "$main" alt+g q
wait_clean_exit

# History and ledger agree: one round, its stake the bet counted, returns less stakes netWon.
played=$(cfg_line 4) netWon=$(cfg_line 5) bet=$(cfg_line 6)
read -r n staked net <<<"$(sqlite3 -separator ' ' "$history" \
    "SELECT count(*), sum(stake), sum(returned) - sum(stake) FROM rounds WHERE game = 0")"
[ "$n" -eq "$played" ] && [ "$staked" -eq "$bet" ] && [ "$net" -eq "$netWon" ] ||
    fail "history: $n rounds, $staked staked, $net net; orv.cfg: $played, $bet, $netWon"
[ "$(sqlite3 "$history" 'PRAGMA integrity_check')" = ok ] || fail "the history is damaged"

# 2. A data folder the program may not write.
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$APPDIR"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
chown root:root "$XDG_DATA_HOME" 2>/dev/null || true
chmod 555 "$XDG_DATA_HOME"
before=$(cfg_line 4)
unset QT_QPA_PLATFORM
SDL_AUDIODRIVER=dummy "${run_as[@]}" "$APPDIR/velmora-casino" >"$APPDIR/stdout.log" 2>&1 &
APP_PID=$!
main=$(wait_window "$(title 'Velmora Casino')")
keno_after_information "$main" history-unwritable-information
keys "$main" alt+g q
wait_clean_exit
[ "$(cfg_line 4)" -eq $((before + 1)) ] || fail "play did not go on: Keno played $(cfg_line 4)"
[ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "something was written: $(ls -A "$XDG_DATA_HOME")"
chmod 755 "$XDG_DATA_HOME"
