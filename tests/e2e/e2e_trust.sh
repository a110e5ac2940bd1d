#!/usr/bin/env bash
# End-to-end: the real program against hostile files, locks, limits, signals
# and another installation, on a real X server (run under xvfb-run). One case
# a run:
#   signal-at-start  SIGTERM while the error box of a bad command-line file
#                    runs before the main loop: the program ends (status 0).
#   special-files    registry.reg a link to /dev/zero, then a FIFO; score.dat
#                    a FIFO; the stored language's module a FIFO: the program
#                    starts with bounded memory, says that hi-scores cannot
#                    be kept, and a signal ends it.
#   lock             registry.reg.lock held by another process: the start
#                    goes on, Exit tells what was not saved and ends, SIGTERM
#                    ends the program while the lock is still held.
#   file-size        prlimit --fsize=3000 at the first start: score.dat
#                    cannot be written; no SIGXFSZ death, no temporary left,
#                    the player is told and plays.
#   full-disk        (root: tmpfs mounts, else skipped) a full data folder at
#                    the first start: the game starts and says hi-scores
#                    cannot be kept; a read-only config folder at Exit: the
#                    window says what was not kept.
#   other-install    the libraries registered from another (copied) tree:
#                    the game loads and registers its own.
# Usage: e2e_trust.sh STAGE_DIR GRAB_SCREEN SHOT_DIR CASE
set -euo pipefail
stage=$1 grab=$2 shots=$3 case=$4
source "$(dirname "$0")/e2e_common.sh"
mkdir -p "$shots"
pid=
holder=
homes=()
mounts=()
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  [ -n "$holder" ] && kill -KILL "$holder" 2>/dev/null || true
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done
  rm -rf "${homes[@]}"
}
trap cleanup EXIT

message_box() { window_named "^Zentorix$"; }
# The program's message box: screenshot NAME, answered with Return (another
# question, the first run's tutorial offer, may follow it).
answer_box() {
  wait_for '[ -n "$(message_box)" ]'
  sleep 0.3
  "$grab" "$shots/e2e-trust-$1.png"
  local box
  box=$(message_box)
  focus "$box"
  xdotool key Return
  wait_for '[ "$(message_box)" != "'"$box"'" ]'
}
# Starts the program without waiting for its main window (something may
# stand in front of it).
launch() {
  "$@" &
  pid=$!
}
main_window() { window_named "^Zentorix - "; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# The program ends by a signal while nothing waits for it.
end_by_signal() {
  kill -"$1" "$pid"
  wait_exit "SIG$1 ($2)"
}
# A game with a hand given up: the run has settings to write (the totals).
play_one_hand() {
  focus "$win"
  xdotool key F4
  sleep 1.5
  xdotool key F8
  sleep 1
}
# File > Exit on a game with a hand played: End the game? Yes. Save it? No.
# Then the news of what was not saved, shot as NAME and answered.
exit_told_what_was_lost() {
  focus "$win"
  xdotool key alt+f
  sleep 0.3
  xdotool key x
  # One look per poll: between two looks one box may go and the next not
  # yet be there, and the empty answer is not the box sought.
  wait_for 'first=$(message_box); [ -n "$first" ]'
  focus "$first"; xdotool key y
  wait_for 'second=$(message_box); [ -n "$second" ] && [ "$second" != "$first" ]'
  focus "$second"; xdotool key n
  wait_for 'next=$(message_box); [ -n "$next" ] && [ "$next" != "$second" ]'
  answer_box "$1"
}
registry() { echo "$XDG_CONFIG_HOME/zentorix/registry.reg"; }
# A returning player's home: the libraries registered already.
register_stage() {
  for lib in libqkcards.so libvorlatex.so; do "$stage/bin/regsvr" -s "$stage/lib/zentorix/$lib"; done
}

case $case in
signal-at-start)
  new_home; homes+=("$home")
  bad=$home/bad.vtx
  printf 'not a game at all, only text\n' >"$bad"
  launch "$stage/bin/zentorix" "$bad"
  wait_for '[ -n "$(message_box)" ]'
  sleep 0.5
  "$grab" "$shots/e2e-trust-bad-file.png"
  end_by_signal TERM "the error box of a bad file before the main loop"
  ;;

special-files)
  new_home; homes+=("$home")
  mkdir -p "$XDG_DATA_HOME/zentorix"
  rm -f "$(registry)"
  ln -s /dev/zero "$(registry)"
  mkfifo "$XDG_DATA_HOME/zentorix/score.dat"
  launch "$stage/bin/zentorix"
  wait_for '[ -n "$(message_box)" ]'
  [ "$(rss_kb "$pid")" -lt 400000 ] || fail "registry.reg -> /dev/zero: $(rss_kb "$pid") kB resident"
  answer_box hiscore-fifo
  wait_for '[ -n "$(main_window)" ]'
  [ "$(readlink "$(registry)")" = /dev/zero ] || fail "the link registry.reg was replaced"
  end_by_signal TERM "registry.reg -> /dev/zero"
  [ "$(readlink "$(registry)")" = /dev/zero ] || fail "the link registry.reg was written over at the end"

  # A FIFO as registry.reg, and the stored language's module a FIFO (in a
  # copy of the installation: modules are found beside the program).
  new_home; homes+=("$home")
  tree=$home/tree
  cp -a "$stage" "$tree"
  rm -f "$tree/bin/zentorix.FRA" "$tree/share/zentorix/zentorix.FRA"
  mkfifo "$tree/bin/zentorix.FRA"
  printf '"Language"="FRA"\n' >>"$(registry)"
  launch "$tree/bin/zentorix"
  wait_for '[ -n "$(main_window)" ]'
  win=$(main_window)
  "$grab" "$shots/e2e-trust-language-fifo.png"
  end_by_signal TERM "the stored language's module a FIFO"
  rm -f "$(registry)"
  mkfifo "$(registry)"
  launch "$stage/bin/zentorix"
  wait_for '[ -n "$(main_window)" ]'
  end_by_signal TERM "registry.reg a FIFO"
  [ -p "$(registry)" ] || fail "the FIFO registry.reg was written over"
  ;;

lock)
  new_home; homes+=("$home")
  register_stage
  lockfile="$(registry).lock"
  # The holder is the sleeping process itself (killed at the end, the lock
  # goes with it) and leaves the test's output alone, so ctest does not wait
  # for it; it outlasts any slow run of the case.
  ( exec 9>>"$lockfile"; flock -x 9; exec sleep 900 ) >/dev/null 2>&1 &
  holder=$!
  wait_for '[ -f "$lockfile" ]'
  sleep 0.2
  start_game
  play_one_hand
  before=$(cat "$(registry)")
  exit_told_what_was_lost lock-not-saved
  wait_exit "Exit with registry.reg.lock held"
  kill -0 "$holder" || fail "the lock holder ended before the test"
  [ "$(cat "$(registry)")" = "$before" ] || fail "registry.reg was written without its lock"

  start_game
  play_one_hand
  end_by_signal TERM "registry.reg.lock held"
  start_game
  end_by_signal INT "registry.reg.lock held"
  kill -0 "$holder" || fail "the lock holder ended before the test"
  ;;

file-size)
  new_home; homes+=("$home")
  data=$XDG_DATA_HOME/zentorix
  # Registered beforehand: the registry's own rewrite is beyond the limit too.
  register_stage
  launch prlimit --fsize=3000 "$stage/bin/zentorix"
  answer_box file-size-hiscores
  wait_for '[ -n "$(main_window)" ]'
  win=$(main_window)
  kill -0 "$pid" || fail "the program ended beyond the file-size limit"
  # The data folder is made by the first hi-score, not at start.
  left=$({ [ ! -d "$data" ] || find "$data" -name '.score.dat.*'; } | wc -l)
  [ "$left" -eq 0 ] || fail "temporaries left in $data: $(ls -a "$data")"
  [ ! -e "$data/score.dat" ] || [ "$(stat -c %s "$data/score.dat")" -eq 23880 ] || fail "a cut score.dat"
  play_one_hand
  "$grab" "$shots/e2e-trust-file-size-playing.png"
  end_by_signal TERM "beyond the file-size limit"
  ;;

full-disk)
  new_home; homes+=("$home")
  mkdir -p "$XDG_DATA_HOME"
  if ! mount -t tmpfs -o size=64k zx-trust-data "$XDG_DATA_HOME" 2>/dev/null; then
    echo "e2e: cannot mount a small tmpfs (not root): skipped"
    exit 77
  fi
  mounts+=("$XDG_DATA_HOME")
  mkdir -p "$XDG_DATA_HOME/zentorix"
  dd if=/dev/zero of="$XDG_DATA_HOME/fill" bs=4k 2>/dev/null || true
  # The config folder: the returning player's file, then read-only.
  cfg=$XDG_CONFIG_HOME/zentorix
  cp "$(registry)" "$home/registry.keep"
  mount -t tmpfs -o size=64k zx-trust-config "$XDG_CONFIG_HOME"
  mounts=("$XDG_CONFIG_HOME" "${mounts[@]}")
  mkdir -p "$cfg"
  cp "$home/registry.keep" "$(registry)"
  launch "$stage/bin/zentorix"
  answer_box full-disk-hiscores
  wait_for '[ -n "$(main_window)" ]'
  win=$(main_window)
  play_one_hand
  mount -o remount,ro "$XDG_CONFIG_HOME"
  exit_told_what_was_lost read-only-config
  wait_exit "Exit with a read-only config folder"
  ;;

other-install)
  new_home; homes+=("$home")
  other=$home/other
  cp -a "$stage" "$other"
  for lib in libqkcards.so libvorlatex.so; do
    "$other/bin/regsvr" -s "$other/lib/zentorix/$lib"
  done
  grep -q "$other/lib/zentorix/libqkcards.so" "$(registry)" || fail "the other tree was not registered"
  start_game
  maps=$(cat "/proc/$pid/maps")
  for lib in libqkcards.so libvorlatex.so; do
    own=$(readlink -f "$stage/lib/zentorix/$lib")
    grep -q "$own" <<<"$maps" || fail "$lib of this installation is not loaded"
    ! grep -q "$other/lib/zentorix/$lib" <<<"$maps" || fail "$lib of the other installation is loaded"
    grep -q "=\"$own\"" "$(registry)" || fail "$lib is not registered from this installation"
  done
  end_by_signal TERM "another installation's registrations"
  ;;

*) fail "unknown case $case" ;;
esac
echo "e2e: trust $case passed"
