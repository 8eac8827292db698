#!/usr/bin/env bash
# The installed program in a folder it cannot write, as in /usr/bin: it takes over the orv.cfg
# left beside it, plays, saves to $XDG_CONFIG_HOME/velmora-casino/orv.cfg, and the next start
# finds the credits kept there. Root writes anywhere, so as root the program runs as "nobody".
. "$(dirname "$0")/lib.sh"

E2E_BUILD=${E2E_BUILD:?the build folder}

stage=$(mktemp -d)
home=$(mktemp -d)
trap 'cleanup; chmod -R u+w "$stage" 2>/dev/null; rm -rf "$stage" "$home"' EXIT
chmod 755 "$stage" "$home"

DESTDIR=$stage cmake --install "$E2E_BUILD" --prefix /usr >"$home/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$home/install.log")"
bin=$stage/usr/bin

#           Keno      BlackJack  Jacks      Jokers     Deuces     Slots      Scratch
start=(321 Y 500 4 -30 60 7 12 40 2 -5 9 0 0 0 11 -8 20 3 6 9 1 -2 4)
for v in "${start[@]}"; do printf '%s\r\n' "$v"; done >"$bin/orv.cfg" # left from before
cp "$bin/orv.cfg" "$home/left.cfg"
chmod 555 "$bin"
chmod 444 "$bin/orv.cfg"

run_as=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$home"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state
own=$XDG_CONFIG_HOME/velmora-casino/orv.cfg

start_xvfb
APPDIR=$home # load_controls and the logs; the program itself runs from $bin
load_controls
start_installed() {
    unset QT_QPA_PLATFORM
    SDL_AUDIODRIVER=dummy "${run_as[@]}" "$bin/velmora-casino" >>"$home/run.log" 2>&1 &
    APP_PID=$!
}

# 1. First run: one Keno round, then Quit.
start_installed
main=$(wait_window "$(title 'Velmora Casino')")
keno=$(start_keno_draw "$main" 3 14 25 36 47)
wait_button "$keno" Tkenoform Panel3 usable 20
click_control "$keno" Tkenoform Panel2
wait_no_window "$(title 'Velmora Casino Keno')"
keys "$main" alt+g q
wait_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "the first run ended with $EXIT_STATUS: $(cat "$home/run.log")"

[ -f "$own" ] || fail "nothing saved to $own: $(cat "$home/run.log")"
cmp -s "$bin/orv.cfg" "$home/left.cfg" || fail "the file beside the program was changed"
mapfile -t lines < <(tr -d '\r' <"$own")
[ "${#lines[@]}" -eq 24 ] || fail "$own has ${#lines[@]} lines"
[ "${lines[3]}" -eq $((start[3] + 1)) ] || fail "keno played ${lines[3]}, not $((start[3] + 1))"
[ "${lines[5]}" -eq $((start[5] + 1)) ] || fail "keno bet ${lines[5]}, not $((start[5] + 1))"
[ $((lines[0] - start[0])) -eq $((lines[4] - start[4])) ] ||
    fail "credits ${lines[0]} do not follow keno's net won ${lines[4]}"
cp "$own" "$home/after-first.cfg"

# 2. Second run: the user's file is the one read now; About names it. Quit at once.
start_installed
main=$(wait_window "$(title 'Velmora Casino')")
keys "$main" alt+a
about=$(wait_window "$(title 'Velmora Casino - About')")
wait_still "$about"
screenshot_window "$about" installed-about
keys "$about" Return
wait_no_window "$(title 'Velmora Casino - About')"
keys "$main" alt+g q
wait_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "the second run ended with $EXIT_STATUS: $(cat "$home/run.log")"
cmp -s "$own" "$home/after-first.cfg" ||
    fail "the second run did not keep the first run's ledger: $(tr -d '\r' <"$own" | head -6 | tr '\n' ' ')"
[ ! -e "$bin/orv.cfg.lock" ] || fail "a lock appeared in the read-only folder"
echo "PASS: credits ${lines[0]} kept in $own"
