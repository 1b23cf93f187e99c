#!/usr/bin/env bash
# The menu launcher starts the program in its data folder under the XDG data
# home, creating it, and passes its arguments on. A stand-in program next to
# a copy of the launcher reports the folder it was started in.
set -euo pipefail

launcher=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home"
cp "$launcher" "$work/bin/"
printf '#!/bin/sh\necho "$PWD|$*"\n' > "$work/bin/Project1"
chmod +x "$work/bin/Project1"
failures=0

# case name | XDG_DATA_HOME ("-" unset) | folder expected
while IFS='|' read -r name data expected; do
    rm -rf "$work/home/.local" "$work/data"
    if [ "$data" = "-" ]; then
        got=$(cd / && env -u XDG_DATA_HOME HOME="$work/home" "$work/bin/$(basename "$launcher")" a b)
    else
        got=$(cd / && HOME="$work/home" XDG_DATA_HOME="${data//@/$work}" "$work/bin/$(basename "$launcher")" a b)
    fi
    want="${expected//@/$work}|a b"
    if [ "$got" = "$want" ] && [ -d "${expected//@/$work}" ]; then
        echo "ok: $name"
    else
        echo "FAIL: $name: started in '$got', expected '$want'" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
data home unset|-|@/home/.local/share/org.vorelan.Project1
data home empty||@/home/.local/share/org.vorelan.Project1
data home set|@/data|@/data/org.vorelan.Project1
data home relative, ignored|data|@/home/.local/share/org.vorelan.Project1
data home with a blank|@/data dir|@/data dir/org.vorelan.Project1
CASES

# A later start finds the folder as it was, history and all.
folder=$work/home/.local/share/org.vorelan.Project1
start() { env -u XDG_DATA_HOME HOME="$work/home" "$work/bin/$(basename "$launcher")" >/dev/null; }
start
echo history > "$folder/log.txt"
start
if [ "$(cat "$folder/log.txt")" != history ]; then
    echo "FAIL: a later start disturbed the history" >&2
    failures=$((failures + 1))
fi
exit $((failures > 0))
