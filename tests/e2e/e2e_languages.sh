#!/usr/bin/env bash
# End-to-end: languages on the real program under a real X server. A German
# desktop starts the game in German (when a German module is staged); the
# Tools menu's Languages submenu, walked with the keyboard, switches the open
# window to the program's own English and then to the next language; the
# choice is what the settings keep at exit. Skips (77) when fewer than two
# language modules are staged.
# Usage: e2e_languages.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"

modules=$(find "$stage/bin" "$stage/share/zentorix" -maxdepth 1 -name 'zentorix.*' ! -name '*~' 2>/dev/null | sort)
[ -n "$modules" ] || { echo "e2e languages: no language module staged: skipped"; exit 77; }
registry() { echo "$XDG_CONFIG_HOME/zentorix/registry.reg"; }
title() { xdotool getwindowname "$win"; }

# Tools is the third menu; Languages its last item; item N (0: English) of
# the submenu is chosen.
choose_language() {
  focus "$win"
  xdotool key alt
  sleep 0.3
  xdotool key Right Right Down
  sleep 0.4
  xdotool key Up Right
  sleep 0.4
  for _ in $(seq 1 "$1"); do xdotool key Down; sleep 0.1; done
  xdotool key Return
  sleep 0.8
}

# The desktop's language for messages.
unset LC_ALL LC_MESSAGES
export LANGUAGE=de_DE:de
"$stage/bin/zentorix" &
pid=$!
wait_for '[ -n "$(window_named "^Zentorix")" ]'
win=$(window_named "^Zentorix")
focus "$win"
sleep 0.3
german=$(title)
"$grab" "$shots/e2e-languages-1-desktop.png"
if [ -e "$stage/bin/zentorix.DEU" ] || [ -e "$stage/share/zentorix/zentorix.DEU" ]; then
  case "$german" in *"Overall Game"*) fail "a German desktop started in English: $german" ;; esac
fi

choose_language 0
wait_for '[ "$(title)" = "Zentorix - Overall Game [Anonymous]" ]'
"$grab" "$shots/e2e-languages-2-english.png"

choose_language 1
wait_for '[ "$(title)" != "Zentorix - Overall Game [Anonymous]" ]'
"$grab" "$shots/e2e-languages-3-second.png"
second=$(title)

kill -TERM "$pid"
for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
pid=
stored=$(sed -n 's/^"Language"="\(.*\)"$/\1/p' "$(registry)")
first_module=$(echo "$modules" | head -1)
[ "$stored" = "${first_module##*.}" ] || fail "stored language \"$stored\", expected ${first_module##*.}"
echo "e2e languages: passed ($german / English / $second); screenshots in $shots"
