#!/usr/bin/env bash
# Registers the staged (or installed) COM-style libraries for this user and
# starts the game. Usage: start.sh PREFIX [ARGS...]
set -euo pipefail
prefix=$(cd "$1" && pwd); shift
for lib in "$prefix"/lib/zentorix/libqkcards.so "$prefix"/lib/zentorix/libvorlatex.so; do
  if [ -e "$lib" ] && [ -x "$prefix/bin/regsvr" ]; then
    "$prefix/bin/regsvr" -s "$lib"
  fi
done
if [ -x "$prefix/bin/zentorix" ]; then
  exec "$prefix/bin/zentorix" "$@"
fi
echo "The game window is not built yet; the staged tools are in $prefix/bin:" >&2
ls "$prefix/bin" >&2
