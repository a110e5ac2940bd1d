#!/usr/bin/env bash
# End-to-end: practice by grade and hints, as a player meets them. The
# registry asks for hands of grade 5 only; F4 deals one, F9 three times
# names two cards, gives the first operation and puts the solution on the
# board, F6 answers it. The program is then ended with SIGTERM, and the game
# it kept is checked byte by byte: the practice marks in the header and the
# three hints in the hand's record. Screenshots of each press go to SHOT_DIR.
# Usage: e2e_hints.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

printf '%s\n' '"Deal Only Solvable"=DWORD:00000001' '"Deal Grade First"=DWORD:00000005' \
  '"Deal Grade Last"=DWORD:00000005' >>"$XDG_CONFIG_HOME/zentorix/registry.reg"

start_game
xdotool key F4
sleep 1.5
for press in 1 2 3; do
  xdotool key F9
  sleep 0.4
  "$grab" "$shots/e2e-hint-$press.png"
done
xdotool key F6
sleep 0.6
"$grab" "$shots/e2e-hint-4-answered.png"

kill -TERM "$pid"
wait_exit "SIGTERM"
kept=$(find "$XDG_DATA_HOME/zentorix/recovery" -name '*.vtx' | head -1)
[ -n "$kept" ] || fail "the game was not kept"
byte() { od -An -tu1 -j "$1" -N1 "$kept" | tr -d ' '; }
# Header: the practice flags (2 a hint, 4 a range of grades) and the range
# 5..5 (last in the high four bits); then the hand, won, with three hints.
flags=$(byte 182)
[ $((flags & 6)) -eq 6 ] || fail "practice flags are $flags, not hint and grade range"
[ "$(byte 183)" -eq $((5 | 5 << 4)) ] || fail "the grade range byte is $(byte 183)"
[ "$(byte $((199 + 23)))" -eq 1 ] || fail "the hinted hand was not won"
[ "$(byte $((199 + 22)))" -eq 3 ] || fail "the hand records $(byte $((199 + 22))) hints, not 3"
echo "e2e.hints: ok"
