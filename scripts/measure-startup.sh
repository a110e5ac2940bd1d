#!/usr/bin/env bash
# Measures the game under Xvfb against a bare Qt Widgets window (menu bar,
# tool bar, label: the floor any Qt game pays): start-up time from exec to
# the first mapped top-level window and resident memory 3 s later, as
# medians and as ratios game / bare window, for two starts of the game:
#   first      a fresh home with the libraries registered (the splash and
#              the first-run offer come after the first frame)
#   returning  the home an earlier run left, with a player's settings (no
#              splash, no tutorial offer)
# Then the game's memory after 20 hands and its CPU use while idle with a
# game's clock running. The instruction counts the test run checks are
# tests/e2e/startup_budget.sh's.
# Usage: scripts/measure-startup.sh [--breakdown] [BUILD_DIR] [RUNS]
#   --breakdown  after the medians, the resident memory of one more run of
#              each by mapping (scripts/smaps-summary.sh): the bare window's,
#              each start's, and each start's difference from the bare window
#   BUILD_DIR  a configured and built tree (default build/dev) holding
#              stage/bin/zentorix, tests-bin/map_timer and tests-bin/bare_window
#   RUNS       start-up runs of each program, for the time and for the memory (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
breakdown=0
if [ "${1:-}" = --breakdown ]; then breakdown=1; shift; fi
build=$(cd "${1:-build/dev}" && pwd)
runs=${2:-11}
for f in "$build/stage/bin/zentorix" "$build/stage/bin/regsvr" "$build/tests-bin/map_timer" \
  "$build/tests-bin/bare_window"; do
  [ -x "$f" ] || { echo "missing $f (build the targets zentorix, regsvr, map_timer and bare_window)" >&2; exit 1; }
done

inner=$(mktemp)
# The programs run from a copy of the staged tree: a file the build has just
# written (vorlatex.rcc) can sit in the page cache so that mapping it makes
# all of it resident at once (5 MB instead of the 1.2 MB the start touches),
# which an installed copy does not.
copy=$(mktemp -d)
trap 'rm -rf "$inner" "$copy"' EXIT
cp -r "$build/stage" "$copy/stage"
mkdir -p "$copy/tests-bin"
cp "$build/tests-bin/map_timer" "$build/tests-bin/bare_window" "$copy/tests-bin/"
cp scripts/smaps-summary.sh "$copy/"
build=$copy
cat >"$inner" <<'INNER'
set -euo pipefail
build=$1 runs=$2 breakdown=$3
game=$build/stage/bin/zentorix bare=$build/tests-bin/bare_window timer=$build/tests-bin/map_timer
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="*.info=false"   # the programs' notes would drown the figures
homes=()
trap 'rm -rf "${homes[@]}"' EXIT

# Makes DIR the home of the runs that follow.
use_home() {
  export HOME=$1 XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data XDG_CACHE_HOME=$1/cache
  export XDG_RUNTIME_DIR=$1/runtime
}
# Registers the libraries in the present home. Every start measured comes
# right after it: a start that follows a second of idling runs 15-25 %
# longer on a virtual machine's processors, the bare window's as well.
register() {
  for lib in libqkcards.so libvorlatex.so; do "$build/stage/bin/regsvr" -s "$build/stage/lib/zentorix/$lib"; done
}
# A home of its own for one run, with the game's libraries registered in it.
fresh_home() {
  local home
  home=$(mktemp -d)
  homes+=("$home")
  use_home "$home"
  mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  register
}
# The home a player's earlier run left: the quiet settings written, one
# run started and ended, so that its files are in place.
returning_home() {
  local pid
  fresh_home
  printf '%s\n' '' '[HKEY_CURRENT_USER\Software\QK\Zentorix]' '"Show Splash"=DWORD:00000000' \
    '"Tutorial"=DWORD:00000000' >>"$XDG_CONFIG_HOME/zentorix/registry.reg"
  read -r _ pid < <("$timer" --keep "$game")
  sleep 1
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Warms the file cache; not counted.
fresh_home; "$timer" "$bare" >/dev/null; "$timer" "$game" >/dev/null
game_ms=() back_ms=() bare_ms=()
# Interleaved, so that all see the same load. The returning home's earlier
# run ends two starts before the one measured in it: a start right after
# another program's end is slower for a while, the bare window's by a fifth
# as well, and that is not the returning start's doing.
for _ in $(seq 1 "$runs"); do
  returning_home; back_home=$HOME
  fresh_home; bare_ms+=("$("$timer" "$bare" | cut -d' ' -f1)")
  fresh_home; game_ms+=("$("$timer" "$game" | cut -d' ' -f1)")
  use_home "$back_home"; register; back_ms+=("$("$timer" "$game" | cut -d' ' -f1)")
done
echo "start-up (exec to first mapped window), ms: bare ${bare_ms[*]}"
echo "start-up (exec to first mapped window), ms: game, first start ${game_ms[*]}"
echo "start-up (exec to first mapped window), ms: game, returning start ${back_ms[*]}"
bare_t=$(printf '%s\n' "${bare_ms[@]}" | median) game_t=$(printf '%s\n' "${game_ms[@]}" | median)
back_t=$(printf '%s\n' "${back_ms[@]}" | median)
echo "start-up median, first start: game $game_t ms, bare window $bare_t ms, ratio $(ratio "$game_t" "$bare_t")"
echo "start-up median, returning start: game $back_t ms, bare window $bare_t ms, ratio $(ratio "$back_t" "$bare_t")"
# The fastest runs, less disturbed by other load on the machine.
fastest() { printf '%s\n' "$@" | sort -n | head -1; }
bare_f=$(fastest "${bare_ms[@]}") game_f=$(fastest "${game_ms[@]}") back_f=$(fastest "${back_ms[@]}")
echo "start-up fastest: first start $game_f ms, returning start $back_f ms, bare window $bare_f ms," \
  "ratios $(ratio "$game_f" "$bare_f") and $(ratio "$back_f" "$bare_f")"

rss_after() {   # resident memory of a program 3 s after its first window, kB: PROGRAM HOME-KIND
  local pid rss
  "$2"
  read -r _ pid < <("$timer" --keep "$1")
  sleep 3
  rss=$(awk '/VmRSS/ {print $2}' /proc/"$pid"/status)
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  rm -rf "$HOME"   # made in this subshell: the list of homes does not see it
  echo "$rss"
}
game_kb=() back_kb=() bare_kb=()
for _ in $(seq 1 "$runs"); do
  bare_kb+=("$(rss_after "$bare" fresh_home)")
  game_kb+=("$(rss_after "$game" fresh_home)")
  back_kb+=("$(rss_after "$game" returning_home)")
done
echo "resident memory 3 s after start-up, kB: bare ${bare_kb[*]}; game, first start ${game_kb[*]};" \
  "game, returning start ${back_kb[*]}"
bare_m=$(printf '%s\n' "${bare_kb[@]}" | median) game_m=$(printf '%s\n' "${game_kb[@]}" | median)
back_m=$(printf '%s\n' "${back_kb[@]}" | median)
echo "memory median, first start: game $game_m kB, bare window $bare_m kB, ratio $(ratio "$game_m" "$bare_m")"
echo "memory median, returning start: game $back_m kB, bare window $bare_m kB, ratio $(ratio "$back_m" "$bare_m")"

if [ "$breakdown" = 1 ]; then
  maps_after() {   # resident kB by mapping 3 s after the first window: PROGRAM HOME-KIND OUT
    local pid
    "$2"
    read -r _ pid < <("$timer" --keep "$1")
    sleep 3
    "$build/smaps-summary.sh" "$pid" >"$3"
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  }
  maps=$(mktemp -d)
  homes+=("$maps")
  maps_after "$bare" fresh_home "$maps/bare"
  maps_after "$game" fresh_home "$maps/first"
  maps_after "$game" returning_home "$maps/returning"
  echo "resident memory by mapping 3 s after start-up, kB (the rows that differ by 16 kB or more):"
  printf "%8s %8s %8s %8s %8s  %s\n" bare first return first-b return-b mapping
  awk '{ k = $2; for (i = 3; i <= NF; ++i) k = k " " $i; v[FILENAME, k] = $1; keys[k] = 1 }
    END {
      for (k in keys) {
        b = v[ARGV[1], k]; f = v[ARGV[2], k]; r = v[ARGV[3], k]
        if (k == "total" || (f - b) * (f - b) >= 256 || (r - b) * (r - b) >= 256)
          printf "%8d %8d %8d %+8d %+8d  %s\n", b, f, r, f - b, r - b, k
      }
    }' "$maps/bare" "$maps/first" "$maps/returning" | sort -k4,4 -rn
fi

fresh_home
read -r _ pid < <("$timer" --keep "$game")
sleep 1
win=$(xdotool search --onlyvisible --name '^Zentorix - ' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key F4
sleep 1.5
for _ in $(seq 1 19); do xdotool key F5; sleep 0.8; done   # Deal: gives up the hand and deals the next
sleep 1
echo "resident memory after 20 hands: $(awk '/VmRSS/ {print $2}' /proc/"$pid"/status) kB"
ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }
hz=$(getconf CLK_TCK)
t0=$(ticks "$pid"); sleep 20; t1=$(ticks "$pid")
echo "idle with the clock running: $(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.2f", d * 100 / (hz * 20)}') % of a core over 20 s"
kill "$pid"; wait "$pid" 2>/dev/null || true
INNER
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$inner" "$build" "$runs" "$breakdown"
