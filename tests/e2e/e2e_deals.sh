#!/usr/bin/env bash
# End-to-end: numbered deals and today's deal on the real program under a
# real X server. `zentorix --deal 4711`, started twice in fresh homes, deals
# the same first hand (the pinned one); `--deal 4712` another; bad numbers
# are refused. Then Today's Deal from the New menu: ten hands given up with
# F8, and its summary. Screenshots go to SHOT_DIR.
# Usage: e2e_deals.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"
export QT_LOGGING_RULES="zx.table.hands.debug=true"

# The first hand of a deal in a fresh home into $hand: "a b c d".
first_hand() {
  local number=$1 log
  rm -rf "$home"
  new_home
  log=$home/zentorix.log
  start_game --deal "$number" 2>"$log"
  wait_for 'grep -q "hand dealt:" "$log"'
  sleep 0.8
  title=$(xdotool getwindowname "$win")
  case "$title" in *"Deal $number, packs: 1"*) ;; *) fail "title without the deal: $title" ;; esac
  "$grab" "$shots/e2e-deals-$number-$2.png"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  hand=$(grep -m1 "hand dealt:" "$log" | sed 's/.*hand dealt: //')
}

first_hand 4711 1
a=$hand
first_hand 4711 2
b=$hand
first_hand 4712 1
c=$hand
echo "deal 4711: $a / $b; deal 4712: $c"
[ "$a" = "3 23 32 25" ] || fail "deal 4711 begins with $a, not the pinned 3 23 32 25"
[ "$a" = "$b" ] || fail "deal 4711 dealt $a, then $b"
[ "$a" != "$c" ] || fail "deals 4711 and 4712 begin alike"

for bad in "--deal 0" "--deal 2147483648" "--deal x" "--deal 5 --packs 6"; do
  status=0
  # shellcheck disable=SC2086
  "$stage/bin/zentorix" $bad >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "zentorix $bad exited with $status, not 2"
done

# Today's deal: File > New > Today's Deal.
rm -rf "$home"
new_home
log=$home/zentorix.log
start_game 2>"$log"
xdotool key alt+f
sleep 0.3
xdotool key n
sleep 0.3
"$grab" "$shots/e2e-deals-menu.png"
xdotool key t
wait_for 'grep -q "hand dealt:" "$log"'
sleep 0.8
"$grab" "$shots/e2e-deals-daily-1.png"
case "$(xdotool getwindowname "$win")" in *"Daily deal "*) ;; *) fail "title without the daily deal" ;; esac
for hand in $(seq 1 10); do
  wait_for '[ "$(grep -c "hand dealt:" "$log")" -ge '"$hand"' ]'
  sleep 0.6
  xdotool key F8
  # The give-up stays on the table until Deal brings the next hand.
  if [ "$hand" -lt 10 ]; then
    sleep 0.3
    xdotool key F5
  fi
done
wait_for '[ -n "$(window_named "^Today.s Deal$")" ]'
sleep 0.5
"$grab" "$shots/e2e-deals-daily-summary.png"
[ "$(grep -c "hand dealt:" "$log")" -eq 10 ] || fail "today's deal dealt $(grep -c "hand dealt:" "$log") hands"
focus "$(window_named "^Today.s Deal$")"
xdotool key alt+c
sleep 0.2
xdotool key Escape
wait_for '[ -z "$(window_named "^Today.s Deal$")" ]'
# The game's ten hands are not saved: ended as a logout would end it.
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
