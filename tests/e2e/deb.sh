#!/usr/bin/env bash
# The Debian package as `make deb` makes it: exactly the files `make install` puts under /usr,
# the control fields a user's apt reads, and no lintian error or warning. As root it is also
# installed with apt, started from its desktop entry by a normal user (whose player file lands
# in ~/.config/velmora-casino/), and removed, which leaves that file alone.
. "$(dirname "$0")/lib.sh"

E2E_BUILD=${E2E_BUILD:?the build folder}
E2E_VERSION=${E2E_VERSION:?the project version}
id=org.velmora.Casino
arch=$(dpkg --print-architecture)
out=$(mktemp -d)
home=$(mktemp -d)
installed_here=0
finish() {
    if [ "$installed_here" = 1 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q velmora-casino >/dev/null 2>&1 || true
    fi
    cleanup
    rm -rf "$out" "$home"
}
trap finish EXIT

cpack -G DEB -B "$out" --config "$E2E_BUILD/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$out/cpack.log")"
deb="$out/velmora-casino_${E2E_VERSION}_$arch.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$out")"

# 1. Exactly these files.
expected=(usr/bin/velmora-casino usr/bin/velmora-odds
    usr/share/man/man1/velmora-odds.1.gz usr/share/man/man6/velmora-casino.6.gz
    usr/share/doc/velmora-casino/copyright usr/share/doc/velmora-casino/changelog.gz
    "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml")
for language in de fr es; do expected+=("usr/share/velmora-casino/translations/velmora_$language.qm"); done
for n in 16 24 32 48 64 128 256 512; do expected+=("usr/share/icons/hicolor/${n}x$n/apps/$id.png"); done
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$listed" = "$wanted" ] ||
    fail "packaged files differ: $(diff <(echo "$wanted") <(echo "$listed") | grep '^[<>]')"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1; print } END { exit bad }' >&2 ||
    fail "files not owned by root"

# 2. The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora-casino ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$E2E_VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Installed-Size)" ] || fail "no Maintainer or size"
depends=$(field Depends)
# What dpkg-shlibdeps found in the programs, and what they load when first needed.
for lib in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' \
    'libqt6widgets6 (>= ' libsqlite3-0 qt6-qpa-plugins fonts-dejavu-core fonts-urw-base35; do
    grep -qF "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(field Recommends)" = 'libsdl2-2.0-0, qt6-translations-l10n' ] || fail "Recommends: $(field Recommends)"
grep -q '^ velmora-odds' <<<"$(field Description)" || fail "the description: $(field Description)"

# 3. lintian: no error and no warning (the informational tags are named in the README).
lint=$(lintian --pedantic "$deb" 2>&1 | grep -v 'running with root privileges') || true
tags=$(grep -E '^(E|W): ' <<<"$lint") || true
[ -z "$tags" ] || fail "lintian: $tags"

# 4. Installed with apt, where the machine lets us: as root, with nothing of ours installed.
if [ "$(id -u)" -ne 0 ] || dpkg-query -W velmora-casino >/dev/null 2>&1; then
    echo "PASS (package built and checked; installing it needs root and no velmora-casino installed)"
    exit 0
fi
cp "$deb" "$home/"
chmod 755 "$home"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$home/$(basename "$deb")" \
    >"$out/apt.log" 2>&1 </dev/null || fail "apt install failed: $(tail -n 20 "$out/apt.log")"
installed_here=1
[ -x /usr/bin/velmora-casino ] && [ -x /usr/bin/velmora-odds ] || fail "the programs are missing"
/usr/bin/velmora-odds machines --json | grep -q '"id": *"jacks-9-6"' || fail "velmora-odds"
man -w velmora-odds >/dev/null 2>&1 || [ -f /usr/share/man/man1/velmora-odds.1.gz ] ||
    fail "the man page is missing"

# A normal user starts the suite the way a launcher does: the entry's Exec from PATH.
player=nobody
phome="$home/player"
mkdir -p "$phome"
chown "$player" "$phome"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
[ "$exec_line" = velmora-casino ] || fail "the entry runs '$exec_line'"
start_xvfb
APPDIR=$out
runuser -u "$player" -- env -i HOME="$phome" DISPLAY="$DISPLAY" PATH=/usr/local/bin:/usr/bin:/bin \
    SDL_AUDIODRIVER=dummy "$exec_line" >"$out/stdout.log" 2>&1 &
APP_PID=$!
main=$(wait_window "$(title 'Velmora Casino')")
keys "$main" alt+g q
wait_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "the installed suite ended with $EXIT_STATUS: $(cat "$out/stdout.log")"
cfg="$phome/.config/velmora-casino/orv.cfg"
[ -f "$cfg" ] || fail "no player file in ~/.config/velmora-casino: $(find "$phome" | head)"
[ "$(stat -c %U "$cfg")" = "$player" ] || fail "the player file is not the player's"
[ "$(wc -l <"$cfg")" -eq 24 ] || fail "the player file has $(wc -l <"$cfg") lines"

# Removing the package takes the programs and leaves the player's files.
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q velmora-casino >"$out/apt.log" 2>&1 ||
    fail "apt remove failed: $(tail -n 20 "$out/apt.log")"
installed_here=0
[ ! -e /usr/bin/velmora-casino ] || fail "the program is still installed"
[ -f "$cfg" ] || fail "removing the package took the player's file"
echo "PASS"
