#!/bin/sh
# tests/layers.sh against faults planted in a copy of the sources: each wrong include is named
# by file and line, and the copy without them passes.
set -eu
src=${1:?the src folder}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src" "$work/src"
sh "$here/layers.sh" "$work/src" || { echo "FAIL: the clean copy does not pass"; exit 1; }

# Each fault: a file, the include planted at its end, and what the check must say of it.
plant() {
    echo "#include \"$2\"" >>"$work/src/$1"
    echo "$1:$(wc -l <"$work/src/$1"): includes $2, $3"
}
expected=$(
    plant platform/storage/historystore.cpp platform/widgets/buttons.h "a higher layer"
    plant platform/art/pictures.cpp platform/sound/wavefile.h "a sibling folder"
    plant platform/system/quitsignals.cpp platform/storage/sqlite.h "a higher layer"
    plant platform/widgets/buttons.cpp platform/storage/roundhistory.h "a folder platform/widgets may not use"
    plant platform/sound/wavefile.cpp platform/art/pictures.h "a sibling folder"
    plant core/rules/cards.cpp platform/art/cardfaces.h "a higher layer"
    plant keno/kenowindow.cpp shell/mainwindow.h "a higher layer"
    plant slots/slotswindow.cpp keno/kenowindow.h "a sibling game"
    plant cli/oddscommands.cpp platform/storage/sqlite.h "a folder cli may not use"
)
if got=$(sh "$here/layers.sh" "$work/src"); then
    echo "FAIL: the planted faults pass"
    exit 1
fi
if [ "$(echo "$got" | LC_ALL=C sort)" != "$(echo "$expected" | LC_ALL=C sort)" ]; then
    echo "FAIL: expected"
    echo "$expected" | sort
    echo "got"
    echo "$got"
    exit 1
fi
echo "PASS: $(echo "$expected" | wc -l) planted faults named"
