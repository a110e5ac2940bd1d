#!/usr/bin/env bash
# End-to-end: three hands played with the keyboard alone on a real X server
# (run under xvfb-run). F4 starts; the arrows move the focus ring over the
# board; signs, "(" and digits build the board; Backspace undoes; F6, F7 and
# F8 answer; Ctrl+F4 enters the hi-score table and Ctrl+S saves. The saved
# game must hold what the keys built. Screenshots of each step go to SHOT_DIR.
# Usage: e2e_keys.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

start_game
xdotool key F4
sleep 1.5
"$grab" "$shots/e2e-keys-1-dealt.png"   # the ring on the first card, faint marks

# Hand 1: operator 1 becomes '*', the pair around cards 2 and 3 goes on.
xdotool key Right asterisk Right Right parenleft
sleep 0.3
"$grab" "$shots/e2e-keys-2-built.png"
xdotool key F6
sleep 0.6

# Hand 2: swap cards 1 and 2, undo the swap, set operator 2 to '+'.
xdotool key F5
sleep 1.2
xdotool key 1 2
sleep 0.4
xdotool key BackSpace
xdotool key Right Right plus
sleep 0.3
"$grab" "$shots/e2e-keys-3-second.png"
xdotool key F7
sleep 0.6

# Hand 3: a sign typed and cleared again, then given up: shown with the lose
# picture until the next Deal.
xdotool key F5
sleep 1.2
xdotool key Right slash question
sleep 0.2
xdotool key F8
sleep 1.2
"$grab" "$shots/e2e-keys-4-next.png"

stop_into_hiscores
"$grab" "$shots/e2e-keys-5-hiscores.png"
xdotool key Escape
sleep 0.3
focus "$win"

saved=$home/e2e-keys.vtx
save_as "$saved"
exit_by_menu

[ "$(stat -c %s "$saved")" -eq $((199 + 3 * 24)) ] || fail "the saved game is not one header and three hands"
board() { dd if="$saved" bs=1 skip=$((199 + 24 * $1 + 4 + $2)) count=1 2>/dev/null; }
[ "$(board 0 3)" = '*' ] || fail "hand 1: operator 1 is not '*'"
[ "$(board 0 5)" = '(' ] || fail "hand 1: the pair around cards 2 and 3 is not on"
[ "$(od -An -tu1 -j $((199 + 24 + 4)) -N1 "$saved" | tr -d ' ')" = 0 ] || fail "hand 2 is not a No Solution claim"
[ "$(od -An -tu1 -j $((199 + 48 + 4)) -N1 "$saved" | tr -d ' ')" = 1 ] || fail "hand 3 is not given up"
score=$XDG_DATA_HOME/zentorix/score.dat
[ "$(od -An -tu1 -N1 "$score" | tr -d ' ')" = 1 ] || fail "the game is not in the hi-score table"
echo "e2e: passed; screenshots in $shots"
