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

# Starts Xvfb on a free display number and exports DISPLAY.
start_xvfb() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 1 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
    done
    fail "could not start Xvfb"
}

# Copies the executable into a fresh folder (its orv.cfg lives beside it) and exports APPDIR.
make_appdir() {
    APPDIR=$(mktemp -d)
    cp "$E2E_EXE" "$APPDIR/velmora-casino"
}

start_app() {
    unset QT_QPA_PLATFORM
    SDL_AUDIODRIVER=dummy "$APPDIR/velmora-casino" >"$APPDIR/stdout.log" 2>&1 &
    APP_PID=$!
}

cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "${APPDIR:-}" ] && rm -rf "$APPDIR"
    return 0
}
trap cleanup EXIT

# Prints the id of the visible window whose title matches the regex, waiting up to 20 s.
wait_window() {
    local id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$APP_PID" 2>/dev/null || fail "the suite ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no window '$1' appeared"
}

wait_no_window() {
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' did not close"
}

focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.2
}

keys() {
    local w=$1
    shift
    focus "$w"
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.4
    done
}

# Clicks at a position relative to a window's top-left corner.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
    xdotool click 1
    sleep 0.3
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

# Waits until a button is usable (state "usable") or not ("unusable"), at most $5 seconds.
wait_button() {
    local id=$1 cls=$2 name=$3 state=$4 limit=${5:-10} fx=${6:-0.12} fy=${7:-0.25}
    local deadline=$((SECONDS + limit))
    while ((SECONDS <= deadline)); do
        if is_usable "$id" "$cls" "$name" "$fx" "$fy"; then
            [ "$state" = usable ] && return 0
        else
            [ "$state" = unusable ] && return 0
        fi
        kill -0 "$APP_PID" 2>/dev/null || fail "the suite ended while waiting for $cls $name"
        sleep 0.1
    done
    fail "$cls $name did not become $state within $limit s"
}

# Waits for the suite to end and puts its exit status in EXIT_STATUS.
wait_exit() {
    for _ in $(seq 1 100); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$APP_PID" || EXIT_STATUS=$?
            APP_PID=
            return 0
        fi
        sleep 0.1
    done
    fail "the suite did not end"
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
