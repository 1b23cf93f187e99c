#!/usr/bin/env bash
# Drives the real program as a user does, on a virtual X screen: types prices
# into the fields, clicks the buttons, answers the message box, then checks
# the bytes of log.txt. Exits 77 (skipped) with a message when no virtual
# screen can be had.
set -euo pipefail

program=$(realpath "${@: -1}")
runner=("${@:1:$#-1}") # an emulator for a program built for another processor
for tool in xvfb-run xdpyinfo xdotool iconv; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed; the end-to-end session needs it" >&2
        exit 77
    fi
done
if [ -z "${E2E_INSIDE_XVFB:-}" ]; then
    # From a random display number: a server that has just ended on the
    # first free one may still remove the socket a new one made there.
    E2E_INSIDE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/../waitfordisplay.sh"
wait_for_display

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb

"${runner[@]}" "$program" &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" --name "Vorelan" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the main window did not appear" >&2; exit 1; }
sleep 0.5

# The menu bar lies above the form: the window is as much taller than the form's 376.
menu=$(( $(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p') - 376 ))
# Control centres in the form's coordinates (group boxes at 8,8 and 448,8).
click() { xdotool mousemove --window "$window" "$1" "$(( $2 + menu ))" click 1; sleep 0.3; }
type_into() { # x y text
    click "$1" "$2"
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 20 "$3"
}
analyse() { type_into 80 34 "$1"; type_into 84 58 "$2"; type_into 84 90 "$3"; click 762 68; }
save() { click 149 169; }
view_history() { click 248 169; }
clear_history() { click 360 169; }

fail() { echo "FAIL: $*" >&2; exit 1; }
# The message box: the visible window of ours titled with the program's name.
message_box() {
    local id
    for id in $(xdotool search --pid "$pid" --onlyvisible "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "Project1" ] && { echo "$id"; return; }
    done
    true
}

clear_history
[ -f log.txt ] && [ ! -s log.txt ] || fail "clearing the history should leave an empty log.txt"

analyse 31 30 31
save

# A not-worth input: the message box appears; Enter closes it.
analyse 51 50 50
sleep 0.5
dialog=$(message_box)
[ -n "$dialog" ] || fail "the not-worth message box did not appear"
# No window manager runs on the virtual screen: give the box the focus.
xdotool windowfocus --sync "$dialog"
xdotool key Return
sleep 0.5
[ -z "$(message_box)" ] || fail "Enter did not close the message box"
save

today=$(date +%-m/%-d/%y)
line=$(printf '预测\t%s\t模式:2\t600006\t买点\t30.5\t卖点\t31\t震幅\t1.64\t差价\t0.5' "$today")
{
    printf -- '------------------\r\n%s\r\n\r\n' "$line"
    printf -- '------------------\r\n%s\r\n\r\n' "$line"
} | iconv -f UTF-8 -t GBK > expected.txt
cmp expected.txt log.txt || fail "log.txt after two saves differs from the expected GBK bytes"

# Viewing the history and saving it again doubles it: N lines become 2N + 2.
view_history
save
{
    cat expected.txt
    printf -- '------------------\r\n'
    cat expected.txt
    printf '\r\n'
} > doubled.txt
cmp doubled.txt log.txt || fail "view then save did not append the history as one block"

echo "end-to-end session passed"
