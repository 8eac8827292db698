#!/bin/sh
# Dependencies point one way: core <- platform <- one folder per game <- shell <- the program
# (main.cpp, suite.*). Fails on every include of a higher layer or of a sibling game, naming the
# file and line. Usage: layers.sh SRC_FOLDER
cd "${1:?the src folder}" || exit 2
find . -name '*.h' -o -name '*.cpp' | sort | sed 's|^\./||' | xargs awk '
function rank(folder) {
    if (folder == "core") return 0
    if (folder == "platform") return 1
    if (folder ~ /^(videopoker|blackjack|keno|slots|scratch)$/) return 2
    if (folder == "shell") return 3
    return 4 # the program itself
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    own = FILENAME ~ /\// ? substr(FILENAME, 1, index(FILENAME, "/") - 1) : ""
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    if (target !~ /\//) next
    folder = substr(target, 1, index(target, "/") - 1)
    if (folder == own) next
    if (rank(folder) >= rank(own)) {
        why = rank(folder) == rank(own) ? "a sibling game" : "a higher layer"
        printf "%s:%d: includes %s, %s\n", FILENAME, FNR, target, why
        bad = 1
    }
}
END { exit bad }'
