# Shared helpers of the real-window tests: a private Xvfb, the suite started in its own
# folder, waiting for windows, keys and clicks through xdotool, and screenshots.
set -euo pipefail

E2E_EXE=${E2E_EXE:?path of velmora-casino}
E2E_TOOL=${E2E_TOOL:-} # velmora-screenshots: the control map and reference renderings
E2E_ARTIFACTS=${E2E_ARTIFACTS:-$PWD/e2e-artifacts}
mkdir -p "$E2E_ARTIFACTS"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command every 0.1 s until it succeeds; after `limit` seconds the test fails with `what`.
# Every wait of these tests goes through it: they wait for what they need, never a fixed time.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what (waited $limit s)"
        sleep 0.1 # how often to look, not how long anything takes
    done
}

# Starts Xvfb on a display number it picks itself, so runs at the same time never meet on one,
# and exports DISPLAY once the server answers.
start_xvfb() {
    XVFB_DIR=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$XVFB_DIR/display" \
        >"$XVFB_DIR/log" 2>&1 &
    XVFB_PID=$!
    wait_until 20 "Xvfb did not start" xvfb_ready
    export DISPLAY=":$(head -n 1 "$XVFB_DIR/display")"
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
}

# Xvfb writes its display number, a whole line, once it takes connections.
xvfb_ready() {
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$XVFB_DIR/log")"
    grep -q '^[0-9][0-9]*$' "$XVFB_DIR/display"
}

# Copies the executable into a fresh folder (its orv.cfg lives beside it) and exports APPDIR.
# The program's other files (the round history, the preferences) go to folders in it too,
# never to the home of whoever runs the tests.
make_appdir() {
    APPDIR=$(mktemp -d)
    cp "$E2E_EXE" "$APPDIR/velmora-casino"
    export XDG_CONFIG_HOME=$APPDIR/config XDG_DATA_HOME=$APPDIR/data
    export XDG_CACHE_HOME=$APPDIR/cache XDG_STATE_HOME=$APPDIR/state
}

start_app() {
    unset QT_QPA_PLATFORM
    SDL_AUDIODRIVER=dummy "$APPDIR/velmora-casino" >"$APPDIR/stdout.log" 2>&1 &
    APP_PID=$!
}

# Xvfb is waited for, not only told to end: it removes its socket as it goes, and the next
# test's server may already have taken the same display number by then.
cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; } || true
    [ -n "${APPDIR:-}" ] && rm -rf "$APPDIR"
    [ -n "${XVFB_DIR:-}" ] && rm -rf "$XVFB_DIR"
    return 0
}
trap cleanup EXIT

# Whether the suite still runs; a wait for its windows ends at once when it does not.
app_alive() {
    kill -0 "$APP_PID" 2>/dev/null || fail "the suite ended: $(cat "$APPDIR/stdout.log" 2>/dev/null)"
}

# The id of the last visible window whose title matches the regex; fails when there is none.
visible_window() {
    app_alive
    xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 | grep .
}

# Prints the id of the visible window whose title matches the regex, waiting up to 20 s.
wait_window() {
    wait_until 20 "no window '$1' appeared" visible_window "$1" >/dev/null
    visible_window "$1"
}

no_window() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

wait_no_window() {
    wait_until 20 "window '$1' did not close" no_window "$1"
}

# How many windows are on screen, menus and other pop-ups included.
visible_count() {
    xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}

count_differs() {
    [ "$(visible_count)" != "$1" ]
}

has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    wait_until 10 "window $1 did not take the keyboard focus" has_focus "$1"
}

# Types keys into a window, one after the other. A key followed by another opens a menu (alt+g
# then q), so the next is typed once the menu is on screen.
keys() {
    local w=$1
    shift
    focus "$w"
    local keys=("$@") i before
    for ((i = 0; i < ${#keys[@]}; i++)); do
        before=$(visible_count)
        xdotool key --clearmodifiers "${keys[i]}"
        if ((i + 1 < ${#keys[@]})); then
            wait_until 10 "no menu opened on ${keys[i]}" count_differs "$before"
        fi
    done
}

# Clicks at a position relative to a window's top-left corner. The click reaches the program
# after everything sent before it; what it changes on screen is for the caller to wait for.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3"
    xdotool click 1
}

# A fingerprint of a window's picture as the X server holds it now.
picture_sum() {
    import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

picture_differs() {
    [ "$(picture_sum "$1")" != "$2" ]
}

# Whether two looks at a window, one after the other, find the same picture.
picture_still() {
    local first
    first=$(picture_sum "$1") || return 1
    [ "$first" = "$(picture_sum "$1")" ]
}

# Waits until a window's picture stops changing: drawn, and nothing more on its way to it.
wait_still() {
    wait_until "${2:-10}" "window $1 kept changing" picture_still "$1"
}

screenshot() {
    import -window root "$E2E_ARTIFACTS/$1.png" 2>/dev/null || true
}

# One window alone, as a test artefact.
screenshot_window() {
    import -window "$1" "$E2E_ARTIFACTS/$2.png" 2>/dev/null || fail "no screenshot of $2"
}

# The regex of a window title. Qt on X11 may add the application's name after an em dash.
title() {
    printf '^%s( \xe2\x80\x94 .*)?$' "$1"
}

# Asks velmora-screenshots, on this display, where every named control of every window sits:
# lines "Class objectName cx cy w h", relative to the window's top-left corner.
load_controls() {
    [ -n "$E2E_TOOL" ] || fail "E2E_TOOL (velmora-screenshots) is not set"
    CONTROLS="$APPDIR/controls.txt"
    SDL_AUDIODRIVER=dummy "$E2E_TOOL" --controls >"$CONTROLS" 2>"$APPDIR/controls.log" ||
        fail "velmora-screenshots --controls failed: $(cat "$APPDIR/controls.log")"
}

# Prints "cx cy w h" of a control: control Tkenoform Panel3
control() {
    awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $3, $4, $5, $6; found = 1; exit }
        END { exit !found }' "$CONTROLS" || fail "the control map has no $1 $2"
}

# Clicks a control by its map position: click_control <window id> Tkenoform Panel3
click_control() {
    local pos cx cy w h
    pos=$(control "$2" "$3") || exit 1
    read -r cx cy w h <<<"$pos"
    click_at "$1" "$cx" "$cy"
}

# Prints "r g b" of one pixel of a window.
pixel() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}

# Whether a button shows its usable face: yellow panels, green bevel buttons; a button that
# cannot be used is white or grey. The colour is read at a point of the face away from the
# caption: fx, fy are fractions of the control's width and height (default 0.12, 0.25).
is_usable() {
    local pos cx cy w h rgb r g b
    pos=$(control "$2" "$3") || exit 1
    read -r cx cy w h <<<"$pos"
    local x=$((cx - w / 2 + $(awk -v w="$w" -v f="${4:-0.12}" 'BEGIN { printf "%d", w * f }')))
    local y=$((cy - h / 2 + $(awk -v h="$h" -v f="${5:-0.25}" 'BEGIN { printf "%d", h * f }')))
    rgb=$(pixel "$1" "$x" "$y")
    [ -n "$rgb" ] || return 1
    read -r r g b <<<"$rgb"
    ((r > 200 && g > 200 && b < 100)) || ((g > r + 60 && g > b + 60))
}

# Whether a button is usable (state "usable") or not ("unusable").
button_is() {
    local id=$1 cls=$2 name=$3 state=$4 fx=$5 fy=$6
    app_alive
    if is_usable "$id" "$cls" "$name" "$fx" "$fy"; then
        [ "$state" = usable ]
    else
        [ "$state" = unusable ]
    fi
}

# Waits until a button is usable (state "usable") or not ("unusable"), at most $5 seconds.
wait_button() {
    local id=$1 cls=$2 name=$3 state=$4 limit=${5:-10} fx=${6:-0.12} fy=${7:-0.25}
    wait_until "$limit" "$cls $name did not become $state" button_is "$id" "$cls" "$name" \
        "$state" "$fx" "$fy"
}

app_ended() {
    ! kill -0 "$APP_PID" 2>/dev/null
}

# Waits for the suite to end and puts its exit status in EXIT_STATUS.
wait_exit() {
    wait_until 20 "the suite did not end" app_ended
    EXIT_STATUS=0
    wait "$APP_PID" || EXIT_STATUS=$?
    APP_PID=
}

# The same, and the status must be 0.
wait_clean_exit() {
    wait_exit
    [ "$EXIT_STATUS" -eq 0 ] || fail "the suite ended with status $EXIT_STATUS: $(cat "$APPDIR/stdout.log")"
}

# Prints line N (1-based) of orv.cfg without its CR.
cfg_line() {
    sed -n "${1}p" "${2:-$APPDIR/orv.cfg}" | tr -d '\r'
}

# Checks that orv.cfg holds exactly the 24 given lines, each ended by CR LF.
expect_cfg() {
    local expected=""
    for v in "$@"; do expected+="$v"$'\r\n'; done
    [ -f "$APPDIR/orv.cfg" ] || fail "orv.cfg was not written"
    [ "$#" -eq 24 ] || fail "test bug: $# expected lines"
    if ! cmp -s "$APPDIR/orv.cfg" <(printf '%s' "$expected"); then
        echo "--- written:"; od -c "$APPDIR/orv.cfg" | head -20
        fail "orv.cfg differs from: $*"
    fi
}

cfg_lines() {
    for v in "$@"; do printf '%s\r\n' "$v"; done >"$APPDIR/orv.cfg"
}

# Opens Keno from the main window, picks the given spots and presses Play; returns once the
# draw is running, printing the Keno window's id. start_keno_draw <main window id> <spot>...
start_keno_draw() {
    local main=$1 keno spot
    shift
    click_control "$main" Tmainform Button3D1
    keno=$(wait_window "$(title 'Velmora Casino Keno')")
    for spot in "$@"; do click_control "$keno" Tkenoform "ProPanel$spot"; done
    click_control "$keno" Tkenoform Panel3
    wait_button "$keno" Tkenoform Panel3 unusable 3
    echo "$keno"
}
