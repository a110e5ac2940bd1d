#!/usr/bin/env bash
# End-to-end: the statistics of the real program. Three hands played with
# the keys are in the database as they are decided: the program is killed
# (SIGKILL, no chance to write anything more) and the rows are read with the
# sqlite3 shell. Game > Statistics shows the dialog. A damaged database is
# set aside with a message at the next start.
# Usage: e2e_statistics.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3" KILL

db=$XDG_DATA_HOME/zentorix/statistics.sqlite
rows() { sqlite3 -readonly "$db" "SELECT COUNT(*) FROM hands" 2>/dev/null || echo 0; }

start_game
xdotool key F4
sleep 1.5
xdotool key F7          # hand 1: No Solution
sleep 0.8
wait_for '[ "$(rows)" = 1 ]'
xdotool key F5
sleep 1.5
xdotool key F6          # hand 2: OK on a blank board
sleep 0.8
wait_for '[ "$(rows)" = 2 ]'
xdotool key F5
sleep 1.5
xdotool key F8          # hand 3: given up; the next hand comes
sleep 1.5
wait_for '[ "$(rows)" = 3 ]'
"$grab" "$shots/e2e-statistics-1-table.png"

# Game > Statistics (Alt+G, then its mnemonic).
xdotool key alt+g
sleep 0.4
xdotool key a
wait_for '[ -n "$(window_named "^Statistics$")" ]'
sleep 0.8
"$grab" "$shots/e2e-statistics-2-dialog.png"
xdotool key Escape
wait_for '[ -z "$(window_named "^Statistics$")" ]'

kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=
got=$(sqlite3 -readonly "$db" "SELECT player, answer, won, grade BETWEEN 1 AND 5, seconds >= 0,
  card1 BETWEEN 1 AND 52 AND card2 BETWEEN 1 AND 52 AND card3 BETWEEN 1 AND 52 AND card4 BETWEEN 1 AND 52,
  hints, practice FROM hands ORDER BY id")
echo "$got"
[ "$(echo "$got" | wc -l)" = 3 ] || fail "not three hands after the kill"
[ -z "$(echo "$got" | cut -d'|' -f1 | sort -u)" ] || fail "an anonymous game's hands carry a name"
[ "$(echo "$got" | cut -d'|' -f2 | tr '\n' ' ')" = "2 1 3 " ] || fail "answers are not No Solution, OK, Give up"
[ "$(echo "$got" | cut -d'|' -f3 | sed -n 3p)" = 0 ] || fail "a given-up hand is counted won"
[ "$(echo "$got" | cut -d'|' -f4-6 | sort -u)" = "1|1|1" ] || fail "a grade, time or card is out of range"
[ "$(sqlite3 -readonly "$db" "PRAGMA user_version")" = 1 ] || fail "the schema version is not 1"

# A damaged file: set aside at the first hand, with a message.
printf 'not a database\n' >"$db"
rm -f "$db-wal" "$db-shm"
start_game
xdotool key F4
sleep 1.5
xdotool key F7
sleep 0.8
xdotool key F5
wait_for '[ -n "$(window_named "^Zentorix$")" ]'
sleep 0.5
"$grab" "$shots/e2e-statistics-3-damaged.png"
focus "$(window_named "^Zentorix$")"
xdotool key Return
wait_for '[ -z "$(window_named "^Zentorix$")" ]'
aside=$(ls "$db".damaged-* 2>/dev/null | head -1)
[ -n "$aside" ] || fail "the damaged file was not set aside"
[ "$(cat "$aside")" = "not a database" ] || fail "the damaged file was not kept as it was"
wait_for '[ "$(rows)" = 1 ]'
echo "e2e statistics: passed; screenshots in $shots"
