#!/usr/bin/env bash
# End-to-end: the program on a HiDPI screen (QT_SCALE_FACTOR=2) on a real X
# server (run under xvfb-run): a hand is dealt and the screen is saved as
# SHOT_DIR/hidpi-scale2.png for people to look at; then SIGTERM ends it in
# order.
# Usage: e2e_hidpi.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3" KILL

export QT_SCALE_FACTOR=2
start_game
# The window is laid out in the 1x units and shown with twice the pixels.
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -ge 1200 ] || fail "the window is $WIDTH pixels wide: not drawn at ratio 2"
xdotool key F4
sleep 1.5
rm -f "$shots/hidpi-scale2.png"
"$grab" "$shots/hidpi-scale2.png"
[ -s "$shots/hidpi-scale2.png" ] || fail "no screenshot"
kill -TERM "$pid"
wait_exit "SIGTERM"
echo "e2e: hidpi passed; screenshot $shots/hidpi-scale2.png"
