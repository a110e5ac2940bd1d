#!/usr/bin/env bash
# Measures the game under Xvfb: start-up time from exec to the first mapped
# top-level window (median of several runs), resident memory after a game of
# 20 hands, and CPU use while idle with a game's clock running.
# Usage: scripts/measure-startup.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a configured and built tree (default build/dev) holding
#              stage/bin/zentorix and tests-bin/map_timer
#   RUNS       start-up runs (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/dev}" && pwd)
runs=${2:-11}
for f in "$build/stage/bin/zentorix" "$build/tests-bin/map_timer"; do
  [ -x "$f" ] || { echo "missing $f (build the targets zentorix and map_timer)" >&2; exit 1; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
build=$1 runs=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
game=$build/stage/bin/zentorix timer=$build/tests-bin/map_timer

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# A first run registers the libraries and creates the files; not counted.
"$timer" "$game" >/dev/null
times=()
for _ in $(seq 1 "$runs"); do times+=("$("$timer" "$game" | cut -d' ' -f1)"); done
echo "start-up (exec to first mapped window), ms: ${times[*]}"
echo "start-up median: $(printf '%s\n' "${times[@]}" | median) ms"
rss_start=()
for _ in 1 2 3; do
  read -r _ pid < <("$timer" --keep "$game")
  sleep 1
  rss_start+=("$(awk '/VmRSS/ {print $2}' /proc/"$pid"/status)")
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
echo "resident memory after start-up, kB: ${rss_start[*]}"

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
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$inner" "$build" "$runs"
