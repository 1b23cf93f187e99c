#!/bin/sh
# The layer check refuses an include that goes up or sideways, and a
# layers.txt naming no folder, on small trees of its own; it passes a
# downward include.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED_STATUS EXPECTED_TEXT: lays out $work/NAME with
# low/, mid/ and high/ on layers of their own and side/ beside mid/.
tree() {
    root=$work/$1
    mkdir -p "$root/low" "$root/mid" "$root/side" "$root/high"
    printf 'libraries: low\nlibraries: mid side\nwindow: high\n' >"$root/layers.txt"
    echo "$root"
}
expect() {
    name=$1 status=$2 text=$3 root=$4
    output=$("$check" "$root" 2>&1)
    actual=$?
    if [ "$actual" -ne "$status" ] || ! printf '%s' "$output" | grep -qF "$text"; then
        echo "FAIL $name: status $actual, output: $output"
        failures=$((failures + 1))
    fi
}

root=$(tree down)
echo '#include "low/a.h"' >"$root/high/b.cpp"
echo '#include "mid/c.h"' >"$root/high/d.h"
echo '#include "mid/own.h"' >"$root/mid/e.cpp"
expect "an include going down passes" 0 "every include goes down" "$root"

root=$(tree up)
echo '#include "high/b.h"' >"$root/low/a.cpp"
expect "an include going up fails" 1 "low/a.cpp includes high/, a higher layer" "$root"

root=$(tree sideways)
echo '#include "side/f.h"' >"$root/mid/g.h"
expect "an include from a folder of the same layer fails" 1 "mid/g.h includes side/, a folder of its own layer" "$root"

root=$(tree missing)
rmdir "$root/side"
expect "a layer naming no folder fails" 1 "layers.txt names side/, which is no folder" "$root"


exit "$failures"
