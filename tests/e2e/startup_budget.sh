#!/usr/bin/env bash
# The start-up budget, counted rather than timed so that a loaded machine
# passes as an idle one does: each run ends at its first frame (the probe
# library, loaded with LD_PRELOAD, ends the process there).
#  1. Instructions to the first frame (callgrind) of the game, for a first
#     start (fresh home: the splash and the offer come after the frame) and
#     a returning player's start (settings present, splash off), against
#     the bare Qt window's in the same run; above the ratios in
#     startup_budget.conf the test fails.
#  2. The files the game opens before its first frame (strace), less those
#     the bare window opens too and the system's libraries and fonts, and
#     the shared objects in the game at its first frame (the probe lists
#     them; Qt's plug-ins included), less the bare window's, against the
#     committed list startup_files.txt.
#  3. The pictures the game reads before its first frame, against those the
#     resource module keeps together at its start (resources/start_pictures.txt).
# Usage: startup_budget.sh STAGE_DIR BARE_WINDOW PROBE_LIB [--update]
#   --update  writes the files now opened into startup_files.txt (after a
#             deliberate change of what the start reads) and prints the
#             ratios to set in startup_budget.conf.
# Run under an X server (xvfb-run -a).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=$(cd "$1" && pwd) bare=$2 probe=$3 update=${4:-}
game=$stage/bin/zentorix
conf=$here/startup_budget.conf files_list=$here/startup_files.txt
start_pictures=$(cd "$here/../../resources" && pwd)/start_pictures.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "startup budget: $*" >&2; exit 1; }

# A home of its own, libraries registered; "returning" is the home a first
# start left, with the player's settings (no splash, no tutorial offer).
new_home() {
  local kind=$1
  home=$(mktemp -d -p "$work")
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
  export XDG_RUNTIME_DIR=$home/runtime
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/zentorix"
  chmod 700 "$XDG_RUNTIME_DIR"
  for lib in libqkcards.so libvorlatex.so; do "$stage/bin/regsvr" -s "$stage/lib/zentorix/$lib"; done
  if [ "$kind" = returning ]; then
    LD_PRELOAD=$probe "$game" >/dev/null 2>&1 || true
    printf '%s\n' '[HKEY_CURRENT_USER\Software\QK\Zentorix]' '"Show Splash"=DWORD:00000000' \
      '"Tutorial"=DWORD:00000000' >>"$XDG_CONFIG_HOME/zentorix/registry.reg"
  fi
}

# The same conditions for every run: the program's own English, fixed
# hashing, no session bus (none to start, none to wait for).
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE= QT_HASH_SEED=0
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/zentorix-no-bus
unset SESSION_MANAGER

# Instructions executed up to the first frame: PROGRAM KIND.
instructions() {
  local program=$1 kind=$2 out=$work/cg.$RANDOM
  new_home "$kind"
  LD_PRELOAD=$probe valgrind --tool=callgrind --callgrind-out-file="$out" "$program" \
    >"$work/stdout" 2>"$work/stderr" || true
  grep -q '^first frame$' "$work/stderr" || { cat "$work/stderr" >&2; fail "$program ended before its first frame"; }
  awk '/^(summary|totals):/ {print $2; exit}' "$out"
}

# Files opened up to the first frame, one per line, normalised: PROGRAM KIND.
opened() {
  local program=$1 kind=$2
  new_home "$kind"
  rm -f "$work"/st.*
  QT_LOGGING_RULES=zx.ui.resmodule.debug=true LD_PRELOAD=$probe strace -f -ff -qq -e trace=open,openat,openat2,creat -o "$work/st" "$program" \
    >"$work/stdout" 2>"$work/stderr" || true
  grep -q '^first frame$' "$work/stderr" || { cat "$work/stderr" >&2; fail "$program ended before its first frame"; }
  # Opens that succeeded; paths made independent of this machine's build
  # tree and home.
  cat "$work"/st.* | sed -nE 's/^(open|openat|openat2|creat)\((AT_FDCWD, )?"([^"]*)".* = [0-9]+$/\3/p' \
    | sed -e "s|^$stage/|<stage>/|" -e "s|^$home/|<home>/|" -E -e 's/\.[0-9]+\.[0-9]+\.[0-9]+\.tmp$/.<unique>.tmp/' \
    | sort -u
}

# Shared objects in the process at its first frame, one per line, after a
# run of opened: the game's own under <stage>, Qt's plug-ins under
# <plugins>, the system's by name without their folder and version.
loaded() {
  sed -n 's/^loaded //p' "$work/stderr" | grep -vF "$(basename "$probe")" \
    | sed -E -e "s|^$stage/|<stage>/|" -e 's|^/.*/qt6/plugins/|<plugins>/|' -e 's|^/.*/||' \
      -e 's/\.so(\.[0-9]+)*$/.so/' | sort -u
}

# What the system opens for any Qt program and varies with the machine:
# shared libraries, locale data, fonts and their caches, kernel files.
system_file() {
  grep -vE '\.so(\.[0-9]+)*$|^/(proc|sys|dev)/|^/etc/|^/usr/lib/locale/|/gconv/|^/usr/share/fonts/|fontconfig|^/usr/share/X11/|^/usr/share/locale/|^/usr/share/zoneinfo/|^/usr/lib/x86_64-linux-gnu/qt6/plugins/'
}

for tool in valgrind strace; do command -v "$tool" >/dev/null || fail "$tool is missing (Debian package $tool)"; done
[ -f "$conf" ] || fail "missing $conf"
# shellcheck source=/dev/null
source "$conf"

status=0
bare_ir=$(instructions "$bare" first)
echo "instructions to the first frame: bare window $bare_ir"
for kind in first returning; do
  game_ir=$(instructions "$game" "$kind")
  ratio=$(awk -v a="$game_ir" -v b="$bare_ir" 'BEGIN {printf "%.3f", a / b}')
  limit_var=${kind}_ratio_limit
  limit=${!limit_var}
  echo "instructions to the first frame: game ($kind start) $game_ir, ratio $ratio (limit $limit)"
  if [ -z "$update" ] && awk -v r="$ratio" -v l="$limit" 'BEGIN {exit !(r > l)}'; then
    echo "FAIL: the $kind start runs $ratio times the bare window's instructions before its first frame" \
      "(limit $limit). Something new runs before the first frame: defer it until the frame is shown" \
      "(zx::table::AfterFirstFrame) or until its first use. Profile with QT_LOGGING_RULES=zx.startup.info=true" \
      "and callgrind; raise ${limit_var} in $conf only for a deliberate cost." >&2
    status=1
  fi
done

opened "$bare" first | system_file >"$work/bare-files"
loaded >"$work/bare-objects"
: >"$work/game-files"
for kind in first returning; do
  opened "$game" "$kind" | system_file | comm -23 - "$work/bare-files" | sed "s|^|$kind |" >>"$work/game-files"
  loaded | comm -23 - "$work/bare-objects" | sed "s|^|$kind loaded |" >>"$work/game-files"
  strays=$(sed -n 's/^zx.ui.resmodule: resource //p' "$work/stderr" | sort -u \
    | comm -23 - <(grep -v '^#' "$start_pictures" | sort -u))
  if [ -n "$strays" ]; then
    echo "FAIL: the $kind start reads pictures before its first frame that the resource module does not" \
      "keep together with the others the start reads: $(echo $strays). Add them to $start_pictures." >&2
    status=1
  fi
done
if [ -n "$update" ]; then
  { sed -n '/^#/p' "$files_list" 2>/dev/null; cat "$work/game-files"; } >"$work/new-list"
  mv "$work/new-list" "$files_list"
  echo "wrote $files_list"
  exit 0
fi
if ! diff -u <(grep -v '^#' "$files_list") "$work/game-files" >"$work/files.diff"; then
  echo "FAIL: the files the game opens or the libraries it loads before its first frame changed" \
    "(+ new, - no longer):" >&2
  grep -E '^[+-][^+-]' "$work/files.diff" >&2
  echo "A file read or a library loaded at start costs every start: read or load it when it is first" \
    "needed (a plug-in: name the image format and turn off its guessing). If the change is" \
    "deliberate, update the list: xvfb-run -a $0 $1 $2 $3 --update (and commit $files_list)." >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "start-up budget kept"
exit "$status"
