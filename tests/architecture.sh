#!/bin/sh
# ARCHITECTURE.md stays true: every path it names exists, and every file a folder's line of the
# code map names (`pictures`, `palette.h`) is in that folder. Usage: architecture.sh ROOT
cd "${1:?the project root}" || exit 2
awk '
function check(path) {
    if (system("test -e \"" path "\"") != 0) {
        printf "ARCHITECTURE.md:%d: %s does not exist\n", FNR, path
        bad = 1
    }
}
# A line of the code map opens a folder: its names are files of that folder until the next.
/^- `src\/[^`]*\/`:/ {
    folder = $0
    sub(/^- `/, "", folder)
    sub(/`.*$/, "", folder)
    inMap = 1
}
/^(- |#|$)/ && !/^- `src\/[^`]*\/`:/ { inMap = 0 }
{
    line = $0
    while (match(line, /`[^`]+`/)) {
        word = substr(line, RSTART + 1, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
        if (word ~ /^(src|tests|bench|resources|scripts|cmake)\//) {
            check(word)
        } else if (inMap && word ~ /^[a-z0-9]+(\.h)?$/) {
            if (word ~ /\.h$/) check(folder word)
            else if (system("test -e \"" folder word ".h\" -o -e \"" folder word ".cpp\"") != 0) {
                printf "ARCHITECTURE.md:%d: %s names %s, which is not in it\n", FNR, folder, word
                bad = 1
            }
        }
    }
}
END { exit bad }' ARCHITECTURE.md
