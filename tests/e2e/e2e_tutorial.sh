#!/usr/bin/env bash
# End-to-end: the tutorial on the real program under a real X server, played
# with xdotool as a new player would.
# 1. A first run: the splash shows over the drawn main window, then the offer
#    of the tutorial; No declines it.
# 2. F2 starts the tutorial; every step is passed with the panel's buttons,
#    keys and clicks on the board (deal, swaps, signs, parentheses, the second
#    expression, OK), watching the demonstrations on the way; Close ends it.
# Screenshots of steps 0, 6, 13 and 24 (and of the splash) go to SHOT_DIR.
# Usage: e2e_tutorial.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

alive() { kill -0 "$pid" 2>/dev/null || fail "zentorix ended during: $1"; }

# 1. The first run: splash and offer.
rm -f "$XDG_CONFIG_HOME/zentorix/registry.reg"
"$stage/bin/zentorix" &
pid=$!
wait_for '[ -n "$(window_named "^Zentorix - ")" ]'
win=$(window_named "^Zentorix - ")
wait_for '[ -n "$(xdotool search --onlyvisible --class zentorix 2>/dev/null | grep -v "^$win$" | head -1)" ]'
sleep 0.3
"$grab" "$shots/e2e-tutorial-splash.png"
# The offer comes when the splash has gone.
wait_for '[ -n "$(window_named "^Zentorix$")" ]'
"$grab" "$shots/e2e-tutorial-offer.png"
focus "$(window_named "^Zentorix$")"
xdotool key n
wait_for '[ -z "$(window_named "^Zentorix$")" ]'
focus "$win"
sleep 0.3
alive "the first-run offer"

# 2. The tutorial. Board and panel geometry as the window lays them out:
# the board is centred under the menu and toolbar; the panel, 426 wide, is
# centred above it and ends 15 pixels over it, its step bar 16 pixels above
# its bottom.
eval "$(xdotool getwindowgeometry --shell "$win")"
bars=56
ox=$(( (WIDTH - 629) / 2 ))
oy=$(( bars + (HEIGHT - bars - 96) / 2 ))
card_x() { echo $(( ox + (40 72 ... ) )); }
