#!/usr/bin/env bash
# End-to-end: the real program on a real X server (run under xvfb-run),
# driven by xdotool like a player: start a game with F4, click the board,
# answer with F6, stop with Ctrl+F4 and enter the hi-score table, save with
# Ctrl+S, leave through File > Exit; then check what the program left on
# disk. Screenshots of each step go to SHOT_DIR.
# Usage: e2e_play.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

start_game
"$grab" "$shots/e2e-1-new-game.png"

# F4 starts the game; the shuffle and four flights take a moment.
xdotool key F4
sleep 1.5
# The board (629 x 96) is centred on the table below the menu and tool bars
# (about 56 pixels); operator box 0 is 112..159 x 24..71 from its origin.
eval "$(xdotool getwindowgeometry --shell "$win")"
bars=56
ox=$(( (WIDTH - 629) / 2 ))
oy=$(( bars + (HEIGHT - bars - 96) / 2 ))
for _ in 1 2 3; do   # '?' -> '+' -> '-' -> '*'
  xdotool mousemove --window "$win" $((ox + 135)) $((oy + 47)) click 1
  sleep 0.15
done
"$grab" "$shots/e2e-2-board.png"
xdotool key F6
sleep 0.4
"$grab" "$shots/e2e-3-outcome.png"

# Stop: the game entered the empty hi-score table, so the name dialog and
# then the table are shown.
stop_into_hiscores
"$grab" "$shots/e2e-4-hiscores.png"
xdotool key Escape
sleep 0.3
focus "$win"

# Save: the name is known now, so only the file dialog asks.
saved=$home/e2e-game.vtx
save_as "$saved"

# File > Exit: nothing runs and nothing is unsaved, so no question.
exit_by_menu

# What the run left: settings, the hi-score file and the saved game.
reg=$XDG_CONFIG_HOME/zentorix/registry.reg
[ -f "$reg" ] || fail "no registry file"
grep -q '^"Tutorial"=dword:00000000' "$reg" || fail "Tutorial not written as 0"
grep -q '^"Total puzzles"=hex:00,00,00,00,00,00,f0,3f' "$reg" || fail "Total puzzles is not 1"
grep -qi 'InprocServer32' "$reg" || fail "the COM classes were not registered"
# The sound flags in their own subkey: "Disabled All Sounds" and nine events.
flags=$(awk '/^\[/ { in_sounds = ($0 ~ /\\Sounds\]$/); next } in_sounds && /^"/' "$reg" | wc -l)
[ "$flags" -eq 10 ] || fail "the Sounds key holds $flags values, not 10"
score=$XDG_DATA_HOME/zentorix/score.dat
[ "$(stat -c %s "$score")" -eq 23880 ] || fail "score.dat has the wrong size"
[ "$(od -An -tu1 -N1 "$score" | tr -d ' ')" = 1 ] || fail "the game is not in the hi-score table"
[ "$(stat -c %s "$saved")" -eq $((199 + 24)) ] || fail "the saved game is not one header and one hand"
# The hand's board as played: operator 0 ('*') at template place 3.
[ "$(dd if="$saved" bs=1 skip=$((199 + 4 + 3)) count=1 2>/dev/null)" = '*' ] || fail "the board click did not reach the game"
echo "e2e: passed; screenshots in $shots"
