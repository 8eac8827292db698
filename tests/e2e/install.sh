#!/usr/bin/env bash
# The suite installed as a packager does (prefix /usr, staged under DESTDIR): exactly the
# expected files, the desktop entry and software-centre record passing their validators, the
# icons in every size, and the installed program starting with a window icon and quitting cleanly.
. "$(dirname "$0")/lib.sh"

E2E_BUILD=${E2E_BUILD:?the build folder}
E2E_VERSION=${E2E_VERSION:?the project version}
id=org.velmora.Casino
sizes=(16 24 32 48 64 128 256 512)
embedded=(16 24 32 48 64)

stage=$(mktemp -d)
home=$(mktemp -d)
trap 'cleanup; rm -rf "$stage" "$home"' EXIT

DESTDIR=$stage cmake --install "$E2E_BUILD" --prefix /usr >"$home/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$home/install.log")"

# 1. Exactly these files: no test programs, libraries or anything else.
expected=(usr/bin/velmora-casino usr/bin/velmora-odds
    usr/share/man/man1/velmora-odds.1.gz usr/share/man/man6/velmora-casino.6.gz
    usr/share/doc/velmora-casino/copyright usr/share/doc/velmora-casino/changelog.gz
    "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml")
for language in de fr es; do expected+=("usr/share/velmora-casino/translations/velmora_$language.qm"); done
for n in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${n}x$n/apps/$id.png"); done
installed=$(cd "$stage" && find . -mindepth 1 ! -type d | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] ||
    fail "installed files differ: $(diff <(echo "$wanted") <(echo "$installed") | grep '^[<>]')"
[ -x "$stage/usr/bin/velmora-casino" ] || fail "the program is not executable"
# The analyser runs installed, with no display, and finds its machines.
"$stage/usr/bin/velmora-odds" machines --json | grep -q '"id": *"jacks-9-6"' ||
    fail "the installed velmora-odds does not list its machines"
# And finds its catalogue beside itself: a German desktop gets its messages in German.
german=$(LANGUAGE=de LC_ALL=C.UTF-8 "$stage/usr/bin/velmora-odds" no-such-command 2>&1) || true
english=$(LANGUAGE= LC_ALL=C.UTF-8 "$stage/usr/bin/velmora-odds" no-such-command 2>&1) || true
[ -n "$german" ] && [ "$german" != "$english" ] ||
    fail "the installed velmora-odds speaks no German: $german"

for n in "${sizes[@]}"; do
    png="$stage/usr/share/icons/hicolor/${n}x$n/apps/$id.png"
    format=$(identify -format '%m %wx%h %A' "$png" 2>&1) || fail "not a picture: $png"
    [ "$format" = "PNG ${n}x$n True" ] || fail "icon $n: '$format', not a ${n}x$n PNG with alpha"
    corner=$(convert "$png" -format '%[fx:int(255*p{0,0}.a)]' info:)
    [ "$corner" = 0 ] || fail "icon $n has no transparent ground (corner alpha $corner)"
done

# 2. The validators, as a distribution's checks would run them: any warning or error fails.
desktop="$stage/usr/share/applications/$id.desktop"
metainfo="$stage/usr/share/metainfo/$id.metainfo.xml"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
out=$(appstreamcli validate-tree --no-net "$stage/usr" 2>&1) || fail "validate-tree: $out"

# The entry starts the installed program and names the installed icon; the record carries the
# project's version and launches the entry.
grep -qx 'Exec=velmora-casino' "$desktop" || fail "Exec is not velmora-casino"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
grep -q "<release version=\"$E2E_VERSION\"" "$metainfo" ||
    fail "the record's release is not $E2E_VERSION"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the record does not launch $id.desktop"

# 3. The installed program, in folders of its own, shows its window icon and quits with 0.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state
start_xvfb
APPDIR=$stage/usr/bin
start_app
main=$(wait_window "$(title 'Velmora Casino')")
icon=$(xprop -id "$main" _NET_WM_ICON)
for n in "${embedded[@]}"; do
    grep -q "Icon ($n x $n)" <<<"$icon" || fail "the window icon lacks ${n}x$n: ${icon:0:200}"
done
# On X11 a desktop ties the window to its launcher entry by the WM_CLASS the entry names.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
xprop -id "$main" WM_CLASS | grep -q "= \"$wmclass\"," ||
    fail "WM_CLASS is not '$wmclass': $(xprop -id "$main" WM_CLASS)"
keys "$main" alt+g q
wait_exit
[ "$EXIT_STATUS" -eq 0 ] ||
    fail "the installed program ended with status $EXIT_STATUS: $(cat "$APPDIR/stdout.log")"
echo "PASS"
