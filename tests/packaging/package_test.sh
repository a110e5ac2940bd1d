#!/usr/bin/env bash
# The Debian package as a player gets it: cpack builds
# zentorix_<version>_amd64.deb into OUT_DIR; its control fields and files are
# checked; dpkg-deb -x unpacks it into a temporary root, and the unpacked
# game runs there on a real X server (run under xvfb-run) with a fresh home:
# its first window maps with the game's title, a hand is dealt and given up,
# the game is stopped, entered in the hi-score table and left unsaved
# through File > Exit. The libraries must then
# be registered from the unpacked root. The screenshot of the dealt hand
# (the metainfo's screenshot) goes to SHOT_DIR.
# Usage: package_test.sh BUILD_DIR VERSION OUT_DIR GRAB_SCREEN SHOT_DIR
set -euo pipefail
build=$1 version=$2 out=$3 grab=$4 shots=$5
source "$(cd "$(dirname "$0")/../e2e" && pwd)/e2e_common.sh"
pid=
work=$(mktemp -d)
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work" "${home:-}"' EXIT
mkdir -p "$out" "$shots"

deb=$out/zentorix_${version}_amd64.deb
rm -f "$deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
[ -f "$work/cpack/$(basename "$deb")" ] || { ls "$work/cpack" >&2; fail "cpack made no $(basename "$deb")"; }
mv "$work/cpack/$(basename "$deb")" "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zentorix ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
# Depends from dpkg-shlibdeps: the Qt libraries and the C++ runtime, with versions.
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6; do
  echo "$depends" | grep -Eq "(^|, )$lib \(>= " || fail "Depends lacks $lib: $depends"
done
description=$(field Description)
case $description in *"card puzzle 24. Four cards"*) ;; *) fail "no long description" ;; esac

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in games/zentorix bin/regsvr bin/vtxsolve bin/exprcalc \
  lib/zentorix/libqkcards.so lib/zentorix/libvorlatex.so lib/zentorix/libzxplatform.so lib/zentorix/libzxaudio.so \
  lib/zentorix/libzxstatsview.so lib/zentorix/libzxstatsdb.so \
  share/zentorix/vorlatex.rcc share/zentorix/CREDITS \
  share/applications/zentorix.desktop share/metainfo/org.zentorix.Zentorix.metainfo.xml \
  share/mime/packages/zentorix.xml share/icons/hicolor/scalable/apps/zentorix.svg \
  share/man/man6/zentorix.6.gz share/man/man1/regsvr.1.gz share/man/man1/vtxsolve.1.gz \
  share/man/man1/exprcalc.1.gz share/doc/zentorix/copyright share/doc/zentorix/changelog.gz; do
  [ -f "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/zentorix.png
  [ -f "$png" ] || fail "no ${size} px icon"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is $(file -b "$png")"
done
# Every card deck of the credits is in the copyright file with its licence.
grep -q 'Package: kdegames-card-data-kf5' "$root/usr/share/doc/zentorix/copyright" || fail "copyright lacks the KDE decks"
grep -q 'Package: gnome-cards-data' "$root/usr/share/doc/zentorix/copyright" || fail "copyright lacks the aisleriot deck"
grep -q '/usr/share/common-licenses/GPL-3' "$root/usr/share/doc/zentorix/copyright" || fail "copyright lacks the GPL"
# The manual pages format without a warning.
for page in "$root"/usr/share/man/man*/*.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
# The tools run from the unpacked root: their libraries are found by RPATH.
[ "$(env -u LD_LIBRARY_PATH "$root/usr/bin/vtxsolve" 4 7 8 8 | tail -1)" -gt 0 ] || fail "vtxsolve from the package"
[ "$(env -u LD_LIBRARY_PATH "$root/usr/games/zentorix" --version)" = "zentorix $version" ] || fail "zentorix --version"

# The unpacked game on X, in a fresh home: Debian keeps it in games/.
new_home
env -u LD_LIBRARY_PATH "$root/usr/games/zentorix" &
pid=$!
wait_for '[ -n "$(window_named "^Zentorix - ")" ]'
win=$(window_named "^Zentorix - ")
focus "$win"
sleep 0.3
title=$(xdotool getwindowname "$win")
case $title in "Zentorix - "*) ;; *) fail "the first window is \"$title\"" ;; esac
xdotool key F4
sleep 1.5
"$grab" "$shots/zentorix-table.png"
xdotool key F8   # Give up: the hand is decided and recorded
sleep 0.4
stop_into_hiscores
xdotool key Escape
sleep 0.3
focus "$win"
xdotool key alt+f
sleep 0.3
xdotool key x
# The game played is not saved: "No" to the question, then the program ends.
wait_for '[ -n "$(window_named "^Zentorix$")" ]'
focus "$(window_named "^Zentorix$")"
xdotool key n
wait_exit "File > Exit"

score=$XDG_DATA_HOME/zentorix/score.dat
[ "$(od -An -tu1 -N1 "$score" | tr -d ' ')" = 1 ] || fail "the dealt hand's game is not in the hi-score table"
reg=$XDG_CONFIG_HOME/zentorix/registry.reg
for lib in libqkcards.so libvorlatex.so; do
  grep -Fq "$root/usr/lib/zentorix/$lib" "$reg" || fail "$lib was not registered from the unpacked root"
done
echo "package: $deb passed; screenshot $shots/zentorix-table.png"
