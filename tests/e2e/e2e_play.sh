#!/usr/bin/env bash
# End-to-end: the real program on a real X server (Xvfb), driven by xdotool.
# Starts zentorix in a private home, starts a game with F4, clicks the board,
# answers with F6, stops with Ctrl+F4, enters the hi-score table, exits
# through the File menu, then checks what the program left on disk.
# Usage: e2e_play.sh STAGE_DIR GRAB_SCREEN SHOT_DIR   (run under xvfb-run)
set -euo pipefail
stage=$1 grab=$2 shots=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" "$shots"
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "e2e: $*" >&2; exit 1; }
# Polls for a condition; the limit only ends a hung run.
wait_for() { for _ in $(seq 1 200); do if eval "$1"; then return 0; fi; sleep 0.05; done; fail "timed out: $1"; }

"$stage/bin/zentorix" &
pid=$!
wait_for 'xdotool search --name "^Zentorix - " >/dev/null 2>&1'
win=$(xdotool search --name "^Zentorix - " | head -1)
xdotool windowfocus --sync "$win" || true
eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
"$grab" "$shots/e2e-new-game.png"

xdotool key --window "$win" F4
sleep 1.5   # the shuffle and the four flights
"$grab" "$shots/e2e-dealt.png"

# The board is centred on the table; find its first operator box from the
# card row the screenshot shows is not needed: the table is below the menu
# and tool bars, and the board's operator 0 is 112..159 x 24..71 from its
# origin. The origin is the table's centre less half the board.
table_top=$(( HEIGHT - $(python3 - "$shots/e2e-dealt.png" <<'PY' 2>/dev/null || echo 0
PY
) ))
