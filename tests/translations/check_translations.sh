#!/bin/sh
# Every text the program words for its user has its Chinese: lupdate reads
# the sources into a copy of the Chinese translation file, and any message
# it marks unfinished (a new text), vanished or obsolete (a text no longer
# in the sources) fails the check.
#
# Usage: check_translations.sh LUPDATE TS_FILE SOURCE_LIST [LUPDATE_OPTION...]
set -eu
lupdate=$1
ts=$2
sources=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" -silent -locations none "$@" "@$sources" -ts "$work/check.ts"
status=0
for kind in unfinished vanished obsolete; do
    if grep -q "type=\"$kind\"" "$work/check.ts"; then
        echo "$(basename "$ts"): messages marked $kind after lupdate (cmake --build <build> --target update_translations brings the file up to date; then translate the new texts):"
        grep -B3 "type=\"$kind\"" "$work/check.ts" | grep '<source>' | sed 's/^ */    /'
        status=1
    fi
done
exit $status
