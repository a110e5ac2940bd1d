#!/usr/bin/env bash
# Measures how fast the table repaints under Xvfb, from the window's damage
# events (tests-bin/damage_timer): the first repaint after a resize step at
# about 1920x1080 (two sizes the faces are made for already, taken in turn),
# and after a click on an operator box at several window sizes. Each figure:
# median, 90th percentile and maximum in milliseconds.
# Usage: scripts/measure-repaint.sh [BUILD_DIR] [STEPS]
#   BUILD_DIR  a configured and built tree (default build/dev) holding
#              stage/bin/zentorix, stage/bin/regsvr and tests-bin/damage_timer
#   STEPS      resize steps and clicks of each kind (default 40)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/dev}" && pwd)
steps=${2:-40}
for f in "$build/stage/bin/zentorix" "$build/stage/bin/regsvr" "$build/tests-bin/damage_timer"; do
  [ -x "$f" ] || { echo "missing $f (build the targets zentorix, regsvr and damage_timer)" >&2; exit 1; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
build=$1 steps=$2
timer=$build/tests-bin/damage_timer
export QT_QPA_PLATFORM=xcb
home=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
# A player who has run the game before: no splash, no offer of the tutorial.
mkdir -p "$XDG_CONFIG_HOME/zentorix"
printf '%s\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\QK\Zentorix]' \
  '"Show Splash"=DWORD:00000000' '"Tutorial"=DWORD:00000000' >"$XDG_CONFIG_HOME/zentorix/registry.reg"
for lib in libqkcards.so libvorlatex.so; do "$build/stage/bin/regsvr" -s "$build/stage/lib/zentorix/$lib"; done
"$build/stage/bin/zentorix" & pid=$!
win=
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^Zentorix - ' 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no game window" >&2; exit 1; }
sleep 2
# A hand on the table, then the sizes of the resize steps, each shown once so
# that its faces are made before it is measured.
xdotool windowsize --sync "$win" 1920 1080; sleep 1
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" F4; sleep 2
xdotool windowsize --sync "$win" 1900 1060; sleep 1.5
xdotool windowsize --sync "$win" 1920 1080; sleep 1.5
echo "resize steps 1920x1080 <-> 1900x1060:"
"$timer" "$win" resize 1920x1080 1900x1060 "$steps" | tail -1

for size in 800x600 1280x800 1920x1080 3200x1800; do
  w=${size%x*} h=${size#*x}
  xdotool windowsize --sync "$win" "$w" "$h"; sleep 1.5
  # The table's centre is on the middle operator box's centre; the table
  # starts below the menu and tool bars (about 50 pixels).
  echo "click on an operator box at $size:"
  "$timer" "$win" click $((w / 2)) $(((h + 50) / 2)) "$steps" | tail -1 || true
done
INNER
xvfb-run -a -s "-screen 0 3840x2160x24 -noreset" bash "$inner" "$build" "$steps"
