#!/usr/bin/env bash
# End-to-end: the game through a screen reader's eyes. Runs on a private
# session bus (dbus-run-session) with Qt's AT-SPI bridge always on; the
# Python client dumps the accessible tree and records the events while it
# sends keys (atspi_check.py).
# Usage: e2e_atspi.sh STAGE_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh"
begin_run "$1" "$2" "$3"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_game
/usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$shots" "$win"
"$grab" "$shots/e2e-atspi.png"
# The game keeps its unsaved hand on SIGTERM: let it finish before the home
# is removed.
kill -TERM "$pid"
wait "$pid" || true
pid=
