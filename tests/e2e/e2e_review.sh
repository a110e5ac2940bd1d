#!/usr/bin/env bash
# End-to-end: review on the real program under a real X server. Plays four
# hands with F7 (No Solution), steps through the last one's solutions in play,
# stops the game, enters review with Ctrl+L, walks the played-hands list with
# the arrow keys and clicks the navigation bar; then leaves by F4 and exits.
# Screenshots of each step go to SHOT_DIR.
# Usage: e2e_review.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

alive() { kill -0 "$pid" 2>/dev/null || fail "zentorix ended during: $1"; }

start_game
eval "$(xdotool getwindowgeometry --shell "$win")"
bars=56
ox=$(( (WIDTH - 629) / 2 ))
oy=$(( bars + (HEIGHT - bars - 96) / 2 ))
# The navigation bar: under the expression and result lines at ox + 10,
# four buttons of about 27 pixels.
bar_y=$(( oy + 96 + 10 + 20 + 5 + 20 + 10 + 13 ))
button_x() { echo $(( ox + 10 + 14 + 27 * $1 )); }

xdotool key F4
sleep 1.5
for hand in 1 2 3 4; do
  xdotool key F7
  sleep 0.6
  [ "$hand" -lt 4 ] && { xdotool key F5; sleep 1.2; }
done
alive "play"
# The decided hand's solutions, in play: Next twice.
for _ in 1 2; do
  xdotool mousemove --window "$win" "$(button_x 2)" "$bar_y" click 1
  sleep 0.3
done
"$grab" "$shots/e2e-review-1-decided-hand.png"

stop_into_hiscores
xdotool key Escape
sleep 0.3
focus "$win"

# Ctrl+L: review, hand 1 shown; the list takes the arrow keys.
xdotool key ctrl+l
sleep 0.5
"$grab" "$shots/e2e-review-2-first-hand.png"
list_x=$(( ox + 49 + 60 )) list_y=$(( oy - 120 + 10 ))
xdotool mousemove --window "$win" "$list_x" "$list_y" click 1
sleep 0.2
for row in 2 3 4; do
  xdotool key Down
  sleep 0.3
  # Last, then Previous: the last solution but one.
  xdotool mousemove --window "$win" "$(button_x 3)" "$bar_y" click 1
  sleep 0.3
  xdotool mousemove --window "$win" "$(button_x 1)" "$bar_y" click 1
  sleep 0.3
  "$grab" "$shots/e2e-review-3-hand-$row.png"
done
alive "review"

# F4 leaves review and plays on.
xdotool key F4
sleep 1.5
"$grab" "$shots/e2e-review-4-playing-again.png"
alive "F4 after review"
xdotool key ctrl+F4
sleep 0.5
# Leave without saving: answer No to the save question if one comes.
xdotool key alt+f
sleep 0.3
xdotool key x
sleep 0.5
q=$(window_named "Zentorix$" || true)
[ -n "$q" ] && { focus "$q"; xdotool key n; }
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "File > Exit did not end the program"; }
echo "e2e review: passed; screenshots in $shots"
