#!/usr/bin/env bash
# End-to-end: what a run keeps is written before the window is taken apart.
# The real program runs with a fault injected into its window's teardown
# (TEARDOWN_FAULT, loaded with LD_PRELOAD, aborts there); the run is ended by
# File > Exit and by SIGTERM. The process must have died in the teardown (so
# the fault was there), and the settings and the sound flags must be written.
# Usage: e2e_teardown.sh STAGE_DIR GRAB_SCREEN SHOT_DIR TEARDOWN_FAULT
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"
fault=$4
homes=("$home")
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "${homes[@]}"' EXIT

registry() { echo "$XDG_CONFIG_HOME/zentorix/registry.reg"; }
# A sanitizer build wants its runtime first; the injected library comes
# before it here on purpose.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

check_kept() {
  # Lower case: written by the program, not the quiet start's file.
  grep -q '^"Tutorial"=dword:00000000' "$(registry)" || fail "$1: the settings were lost in the teardown"
  local flags
  flags=$(awk '/^\[/ { in_sounds = ($0 ~ /\\Sounds\]$/); next } in_sounds && /^"/' "$(registry)" | wc -l)
  [ "$flags" -eq 10 ] || fail "$1: the sound flags were lost in the teardown ($flags values)"
}

# start_game with the fault injected into the game alone.
start_faulty_game() {
  LD_PRELOAD=$fault "$stage/bin/zentorix" &
  pid=$!
  wait_for '[ -n "$(window_named "^Zentorix - ")" ]'
  win=$(window_named "^Zentorix - ")
  focus "$win"
  sleep 0.3
}

start_faulty_game
"$grab" "$shots/e2e-teardown-1-running.png"
focus "$win"
xdotool key alt+f
sleep 0.3
xdotool key x
wait_exit "File > Exit (the teardown fault must end it)" 134
check_kept "File > Exit"

new_home; homes+=("$home")
start_faulty_game
kill -TERM "$pid"
wait_exit "SIGTERM (the teardown fault must end it)" 134
check_kept "SIGTERM"
echo "e2e: teardown passed"
