#!/usr/bin/env bash
# End-to-end: the whole program from the keyboard alone on a real X server
# (run under xvfb-run). A game played with Tab, Space and the answer keys,
# reviewed with the list's arrows and Ctrl+Right, the tutorial walked with its
# keys, a preference changed through the menu and the dialog's access keys.
# Screenshots of each step go to SHOT_DIR (e2e-reach-*.png).
# Usage: e2e_reach.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

start_game
xdotool key F4
sleep 1.5
"$grab" "$shots/e2e-reach-1-dealt.png"          # the ring on the first card

# Tab through the rest of the board to the answer buttons: card 1 is place 2,
# so 15 Tabs reach Deal and 17 No Solution; Space presses it.
xdotool key --delay 40 $(printf 'Tab %.0s' $(seq 17))
sleep 0.3
"$grab" "$shots/e2e-reach-2-ring-on-no-solution.png"
xdotool key space
sleep 0.8
# The ring went on to Deal: Space deals the next hand and the ring is back on
# the board.
xdotool key space
sleep 1.5
xdotool key Right asterisk
sleep 0.3
"$grab" "$shots/e2e-reach-3-next-hand.png"
xdotool key F8
sleep 1.5
stop_into_hiscores
xdotool key Escape
sleep 0.3
focus "$win"

# Review: Ctrl+L gives the list the keyboard; Down shows the second hand,
# Ctrl+Right its first solution (when it has one).
xdotool key ctrl+l
sleep 0.8
xdotool key Down
sleep 0.4
xdotool key ctrl+Right
sleep 0.4
"$grab" "$shots/e2e-reach-4-review.png"
xdotool key ctrl+l
sleep 0.4

# The tutorial: the panel has the keyboard; Return, Space, Right move on, F4
# deals at its step, PageDown goes on from the board, End jumps to the end.
xdotool key F2
sleep 1
xdotool key Return
sleep 0.3
xdotool key space
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key F4
sleep 2.5
xdotool key Next
sleep 0.5
"$grab" "$shots/e2e-reach-5-tutorial-step.png"
# End during the step's demonstration cuts it short.
xdotool key End
sleep 3
"$grab" "$shots/e2e-reach-6-tutorial-last.png"
xdotool key Escape
sleep 0.5

# A preference: Tools > Preferences..., "Deal only solvable hands" by its
# access key, OK with Return.
xdotool key alt+t
sleep 0.3
xdotool key p
wait_for '[ -n "$(xdotool search --onlyvisible --class zentorix 2>/dev/null | grep -vx "$win" | head -1)" ]'
sleep 0.5
"$grab" "$shots/e2e-reach-7-preferences.png"
xdotool key alt+v
sleep 0.2
xdotool key Return
sleep 0.5
focus "$win"
save_as "$home/e2e-reach.vtx"
exit_by_menu

grep -qi '"Deal Only Solvable"=dword:00000001' "$XDG_CONFIG_HOME/zentorix/registry.reg" \
  || fail "the preference was not changed by keys"
echo "e2e: passed; screenshots in $shots"
