# Shared by the end-to-end scripts (sourced): a private home, polling waits
# and xdotool helpers for the real program on a real X server.

# A command failing under set -e ends a script without a word: say which.
set -E
trap 'echo "e2e: line $LINENO: $BASH_COMMAND: status $?" >&2' ERR

# Under the sanitizer, allocations are unwound in full: a leak inside a
# library built without frame pointers then shows whose it is, which the
# suppressions (tests/lsan.supp) go by.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

# A fresh home with its XDG folders and a fixed locale; sets and exports
# HOME, XDG_*, LC_ALL and LANGUAGE.
new_home() {
  home=$(mktemp -d)
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
  export XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb
  # The program's own English, whatever the desktop's language.
  export LC_ALL=C.UTF-8 LANGUAGE=
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  quiet_start
}

# Settings of a player who has run the game before: no start-up splash and
# no offer of the tutorial, so that nothing stands over the main window. The
# type is spelt in capitals: a "Tutorial"=dword:00000000 line in the file
# afterwards was written by the program. The window was left 640 wide and
# 600 high: the table at scale 1, the board's parts where the scripts count
# them (629 x 96, centred).
quiet_start() {
  mkdir -p "$XDG_CONFIG_HOME/zentorix"
  printf '%s\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\QK\Zentorix]' \
    '"Show Splash"=DWORD:00000000' '"Tutorial"=DWORD:00000000' \
    '"Window Left"=DWORD:00000000' '"Window Top"=DWORD:00000000' \
    '"Window Width"=DWORD:00000280' '"Window Height"=DWORD:00000258' >"$XDG_CONFIG_HOME/zentorix/registry.reg"
}

# The start of every script: STAGE_DIR GRAB_SCREEN SHOT_DIR [SIGNAL]; a fresh
# home and the screenshot folder; the game still running at the end is
# stopped with SIGNAL (TERM unless given) and the home removed.
begin_run() {
  stage=$1 grab=$2 shots=$3
  end_signal=${4:-TERM}
  new_home
  mkdir -p "$shots"
  pid=
  trap 'kill -"$end_signal" "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
}

fail() { echo "e2e: $*" >&2; exit 1; }
# Polls for a condition; the limit only ends a hung run, nothing is timed.
wait_for() {
  for _ in $(seq 1 400); do
    if eval "$1"; then return 0; fi
    sleep 0.05
  done
  fail "gave up waiting for: $1"
}
# The first visible window of that title, or nothing; xdotool fails when a
# window goes while it searches, which says nothing about the one it found.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Starts the program ($stage/bin/zentorix) and waits for its main window;
# sets pid and win.
start_game() {
  "$stage/bin/zentorix" "$@" &
  pid=$!
  wait_for '[ -n "$(window_named "^Zentorix - ")" ]'
  win=$(window_named "^Zentorix - ")
  focus "$win"
  sleep 0.3
}

# Ctrl+F4 stops a game that enters the hi-score table: the name dialog is
# confirmed with Return and the table is left shown.
stop_into_hiscores() {
  xdotool key ctrl+F4
  wait_for '[ -n "$(window_named "Congratulation")" ]'
  focus "$(window_named "Congratulation")"
  xdotool key Return
  wait_for '[ -z "$(window_named "Congratulation")" ]'
  sleep 0.5
}

# Ctrl+S on a game without a file: the file dialog takes the name $1.
save_as() {
  local file=$1
  xdotool key ctrl+s
  wait_for '[ -n "$(xdotool search --onlyvisible --class zentorix 2>/dev/null | grep -vx "$win" | head -1)" ]'
  sleep 0.3
  xdotool type --delay 5 "$file"
  xdotool key Return
  wait_for '[ -f "$file" ]'
  sleep 0.3
  focus "$win"
}

# File > Exit when nothing asks a question; checks the exit like wait_exit.
exit_by_menu() {
  focus "$win"
  xdotool key alt+f
  sleep 0.3
  xdotool key x
  wait_exit "File > Exit"
}

# Waits for the program to end by itself and checks its exit status (0
# unless given as $2).
wait_exit() {
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "$1: the process did not end"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq "${2:-0}" ] || fail "$1: zentorix exited with status $status"
}
