#!/usr/bin/env bash
# End-to-end: every way the program is told to end leaves it in order, on a
# real X server (run under xvfb-run), driven by xdotool.
# 1. File > Exit chosen while the cards of a deal are still flying: each
#    question comes once, the process ends with status 0, the settings are
#    written and nothing is kept (the player chose not to save).
# 2. SIGTERM, SIGINT and SIGHUP with a hand not saved: no question, status
#    0, settings and sound flags written, the game kept in data/recovery.
# 3. The next start offers the kept game once; Yes opens it (and the
#    history remembers it); the start after that asks nothing.
# Screenshots go to SHOT_DIR.
# Usage: e2e_shutdown.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
stage=$1 grab=$2 shots=$3
source "$(dirname "$0")/e2e_common.sh"
mkdir -p "$shots"
pid=
homes=()
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "${homes[@]}"' EXIT

message_box() { window_named "^Zentorix$"; }
registry() { echo "$XDG_CONFIG_HOME/zentorix/registry.reg"; }
check_settings_written() {
  grep -q '^"Tutorial"=dword:00000000' "$(registry)" || fail "$1: the settings were not written"
  local flags
  flags=$(awk '/^\[/ { in_sounds = ($0 ~ /\\Sounds\]$/); next } in_sounds && /^"/' "$(registry)" | wc -l)
  [ "$flags" -eq 10 ] || fail "$1: the sound flags were not written ($flags values)"
}
kept_count() { find "$XDG_DATA_HOME/zentorix/recovery" -name '*.vtx' 2>/dev/null | wc -l; }
# Starts a game and gives up one hand: a game with a hand not saved.
play_one_hand() {
  xdotool key F4
  sleep 1.5
  xdotool key F8
  sleep 1
}

# 1. Exit from inside a card flight.
new_home; homes+=("$home")
start_game
play_one_hand
# F5 deals the next hand after the one given up: File > Exit is chosen while
# its cards fly, so the questions run inside the flight's wait.
xdotool key --delay 40 F5 alt+f x
wait_for '[ -n "$(message_box)" ]'
"$grab" "$shots/e2e-shutdown-1-end-question.png"
first=$(message_box)
xdotool key y
# One look per poll (between two, one box may go before the next shows).
wait_for 'second=$(message_box); [ -n "$second" ] && [ "$second" != "$first" ]'
"$grab" "$shots/e2e-shutdown-2-save-question.png"
xdotool key n
wait_exit "Exit during a flight"
check_settings_written "Exit during a flight"
[ "$(kept_count)" -eq 0 ] || fail "Exit during a flight: a game was kept though the player said No"

# 2. The end signals.
for sig in TERM INT HUP; do
  new_home; homes+=("$home")
  start_game
  play_one_hand
  kill -"$sig" "$pid"
  wait_exit "SIG$sig"
  check_settings_written "SIG$sig"
  [ "$(kept_count)" -eq 1 ] || fail "SIG$sig: the unsaved game was not kept"
  kept=$(find "$XDG_DATA_HOME/zentorix/recovery" -name '*.vtx')
  # One header and at least the hand given up.
  [ "$(stat -c %s "$kept")" -ge $((199 + 24)) ] || fail "SIG$sig: the kept game is too short"
done

# 3. The next start offers the kept game (of the SIGHUP run), once.
start_game
wait_for '[ -n "$(message_box)" ]'
"$grab" "$shots/e2e-shutdown-3-offer.png"
focus "$(message_box)"
xdotool key y
wait_for '[ -z "$(message_box)" ]'
sleep 0.3
"$grab" "$shots/e2e-shutdown-4-opened.png"
[ "$(kept_count)" -eq 0 ] || fail "the kept game is still waiting in recovery"
moved=$(find "$XDG_DATA_HOME/zentorix" -maxdepth 1 -name 'Unsaved game *.vtx' | head -1)
[ -n "$moved" ] || fail "the kept game was not moved beside the hi-scores"
focus "$win"
xdotool key alt+f
sleep 0.3
xdotool key x
wait_exit "Exit after the offer"
grep -q "Unsaved game" "$(registry)" || fail "the opened game is not in the history"

start_game
sleep 1
[ -z "$(message_box)" ] || fail "the kept game was offered a second time"
kill -TERM "$pid"
wait_exit "SIGTERM without a game"
echo "e2e: shutdown passed; screenshots in $shots"
