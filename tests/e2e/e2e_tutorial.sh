#!/usr/bin/env bash
# End-to-end: the tutorial on the real program under a real X server, played
# with xdotool as a new player would.
# 1. A first run: the splash shows over the drawn main window, then the offer
#    of the tutorial; No declines it.
# 2. F2 starts the tutorial; every step is passed with the panel's buttons,
#    keys and clicks on the board (deal, swaps, signs, parentheses, the second
#    expression, OK), watching the demonstrations on the way; Close ends it.
# Screenshots of steps 0, 6, 13 (a burst over its blinking), 24 and 25 and of
# the splash go to SHOT_DIR.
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
# The first run opens at most of the screen; at 640 x 600 the table has
# scale 1 and the parts are where this script counts them.
xdotool windowsize --sync "$win" 640 600
focus "$win"
sleep 0.3
alive "the first-run offer"

# 2. The tutorial. Board and panel geometry as the window lays them out:
# the board is centred under the menu and toolbar; the panel, 426 wide, is
# centred above it and ends 15 pixels over it, its step bar 16 pixels above
# its bottom.
eval "$(xdotool getwindowgeometry --shell "$win")"
win_x=$X win_y=$Y
bars=56
ox=$(( (WIDTH - 629) / 2 ))
oy=$(( bars + (HEIGHT - bars - 96) / 2 ))
# Left edges of the board's parts, from its origin.
cards=(40 199 358 517)
signs=(112 291 470)
parens=(0 20 159 179 271 338 430 450 589 609) # boxes 1 to 10
board_y=$(( oy + 48 ))
click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-0.4}"; }
card() { click_at $(( ox + cards[$1 - 1] + 35 )) "$board_y" 1.2; }
sign() { click_at $(( ox + signs[$1 - 1] + 23 )) "$board_y"; }
paren() { click_at $(( ox + parens[$1 - 1] + 10 )) "$board_y"; }
panel_x=$(( (WIDTH - 426) / 2 ))
panel_bottom=$(( oy - 15 ))
bar_y=$(( panel_bottom - 32 ))
# The step bar: First, Previous, Next, Last, Replay; Close at the top right.
next() { click_at $(( panel_x + 92 )) "$bar_y" "${1:-0.5}"; }
close_button() { click_at $(( panel_x + 400 )) $(( panel_bottom - 139 + 14 )); }
shot() { "$grab" "$shots/e2e-tutorial-step-$1.png"; }

xdotool key F2
sleep 0.8
shot 00
next; next; next
# Step 3: Start deals the tutorial hand and the tutorial moves on by itself.
xdotool key F4
sleep 2.5
alive "the deal"
# Step 5 plays the card swap twice over with the real pointer: it rests on
# the first card's top, then comes back where the player left it (on Next).
next 0.1
rest_x=$(( win_x + ox + cards[0] + 35 )) rest_y=$(( win_y + oy + 20 ))
back_x=$(( win_x + panel_x + 92 )) back_y=$(( win_y + bar_y ))
rested=
for _ in $(seq 1 120); do
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$rest_x" ] && [ "$Y" -eq "$rest_y" ] && rested=1
  [ -n "$rested" ] && [ "$X" -eq "$back_x" ] && [ "$Y" -eq "$back_y" ] && break
  sleep 0.1
done
[ -n "$rested" ] || fail "the pointer never reached the first card"
[ "$X" -eq "$back_x" ] && [ "$Y" -eq "$back_y" ] || fail "the pointer was not put back ($X,$Y)"
sleep 1
next             # 6
alive "the card swap"
shot 06
card 3; card 4   # step 6: diamond 3 and spade 6
card 1; card 3   # step 7: heart A and spade 6
sleep 2          # step 8 blinks the signs' boxes
next             # 9
next 5           # 10 cycles the first sign
next             # 11
sign 1; sign 1; sign 1 # 11: "*"
sign 2; sign 2; sign 3; sign 3 # 12: "-" and "-"
sleep 2
# Step 13 blinks the parentheses' boxes; Replay plays it again under a burst
# of shots, which must catch both looks.
click_at $(( panel_x + 152 )) "$bar_y" 0
for i in 1 2 3 4 5 6; do shot "13-$i"; sleep 0.05; done
[ "$(md5sum "$shots"/e2e-tutorial-step-13-*.png | cut -d' ' -f1 | sort -u | wc -l)" -gt 1 ] \
  || fail "the boxes of step 13 did not blink"
sleep 1.5
for _ in 14 15 16 17 18; do next 3.5; done
next 21          # 19 glides over every pair
next             # 20
alive "the demonstrations"
paren 6          # 20: box 6 sets the pair and moves on
paren 3          # 21: box 3
next             # 22
# 23: (6+2)*3*1
card 3; card 4
sign 2; sign 3; sign 1; sign 1 # the signs go round "+", "-", "*", "/"
paren 3; paren 6 # off: steps 20 and 21's pairs would make 12
paren 2
sleep 0.5
shot 24
xdotool key F6   # OK: the win picture, then step 25
sleep 1
shot 25
next             # 26
close_button
sleep 0.5
shot closed
alive "the tutorial"

# File > Exit: nothing was recorded or counted.
exit_by_menu
reg=$XDG_CONFIG_HOME/zentorix/registry.reg
# (values equal to their defaults are not written)
if grep -q '^"Total puzzles"=' "$reg"; then
  grep -q '^"Total puzzles"=hex:00,00,00,00,00,00,00,00' "$reg" \
    || fail "the tutorial counted its hands: $(grep '"Total' "$reg")"
fi
grep -q '^"Tutorial"=dword:00000000' "$reg" || fail "the tutorial is offered again"
