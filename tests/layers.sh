#!/bin/sh
# Dependencies point one way. From the ground up: core; platform/system; platform/art, sound,
# storage and odds beside each other; platform/widgets; one folder per game; shell; the
# program (main.cpp, suite.*). Inside platform a folder may use only what it is given below;
# a game never uses shell/ or a sibling game; cli/ (the command-line analyser) uses core alone,
# and its program (cli/main.cpp) platform/system for the player's language too.
# Fails on every include that breaks it, naming the file and line. Usage: layers.sh SRC_FOLDER
cd "${1:?the src folder}" || exit 2
find . -name '*.h' -o -name '*.cpp' | sort | sed 's|^\./||' | xargs awk '
# The unit a path belongs to: core, platform/<folder>, a game, shell, or the program.
function unit(path,   parts, n) {
    n = split(path, parts, "/")
    if (n < 2) return "program"
    if (parts[1] == "platform") return n > 2 ? "platform/" parts[2] : "platform/?"
    return parts[1]
}
function rank(u) {
    if (u == "core") return 0
    if (u == "platform/system") return 1
    if (u ~ /^platform\/(art|sound|storage|odds)$/) return 2
    if (u == "platform/widgets") return 3
    if (u ~ /^platform\//) return 3
    if (u ~ /^(videopoker|blackjack|keno|slots|scratch|trainer|casinoblackjack)$/) return 4
    if (u == "shell") return 5
    return 6 # the program itself
}
# Whether unit `own` may include unit `target`.
function allowed(own, target) {
    if (own == target) return 1
    if (own == "cli") return target == "core" || (FILENAME == "cli/main.cpp" && target == "platform/system")
    if (target == "core") return own != "core"
    if (own == "platform/sound" || own == "platform/storage") return target == "platform/system"
    if (own == "platform/widgets") return target == "platform/art" || target == "platform/sound"
    if (own ~ /^platform\//) return 0
    return rank(target) < rank(own)
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    own = unit(FILENAME)
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    if (target !~ /\//) next
    folder = unit(target)
    if (folder == "program") next
    if (!allowed(own, folder)) {
        if (rank(folder) > rank(own)) why = "a higher layer"
        else if (rank(folder) == rank(own)) why = (own ~ /^platform\// ? "a sibling folder" : "a sibling game")
        else why = "a folder " own " may not use"
        printf "%s:%d: includes %s, %s\n", FILENAME, FNR, target, why
        bad = 1
    }
}
END { exit bad }'
