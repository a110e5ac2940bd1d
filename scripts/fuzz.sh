#!/usr/bin/env bash
# Runs one libFuzzer target of the fuzz preset on a scratch copy of its seed
# corpus (the committed corpus never grows), at the lowest CPU priority, and
# keeps the log and any crash files beside that copy.
# Usage: scripts/fuzz.sh TARGET [SECONDS] [RUNS] [libFuzzer options...]
#   TARGET   expr_fuzz, platform_registry_fuzz, scores_fuzz_saved_game,
#            scores_fuzz_score_file, ui_fuzz_version_block or ui_fuzz_language_module
#   SECONDS  time limit (default 1800); RUNS  execution limit (default 10000000);
#            whichever comes first ends the run
# Environment: ZX_FUZZ_BUILD (default build/fuzz), ZX_FUZZ_WORK (default /tmp/zx-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [RUNS] [options...]}
seconds=${2:-1800}
runs=${3:-10000000}
shift $(($# < 3 ? $# : 3))
build=${ZX_FUZZ_BUILD:-build/fuzz}
binary=$build/fuzz/$target
seeds=$build/fuzz/$target.seeds
if [ ! -x "$binary" ] || [ ! -f "$seeds" ]; then
  echo "missing $binary (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
  exit 1
fi
CORPUS='' DICT=''
# shellcheck disable=SC1090
. "$seeds"

work=${ZX_FUZZ_WORK:-/tmp/zx-fuzz}/$target
mkdir -p "$work/corpus" "$work/artifacts"
cp -rn "$CORPUS"/. "$work/corpus/"
options=(-max_total_time="$seconds" -runs="$runs" -print_final_stats=1
  -artifact_prefix="$work/artifacts/")
[ -n "$DICT" ] && options+=(-dict="$DICT")
echo "$target: corpus $work/corpus, log $work/fuzz.log" >&2
status=0
nice -n 19 "$binary" "${options[@]}" "$@" "$work/corpus" >"$work/fuzz.log" 2>&1 || status=$?
grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|==[0-9]+==|stat::|SUMMARY|Test unit written|artifact_prefix)' "$work/fuzz.log" || true
exit "$status"
