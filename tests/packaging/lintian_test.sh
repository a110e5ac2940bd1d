#!/usr/bin/env bash
# lintian on the package built by package_test.sh: no error; the warnings
# and notes are printed for the record.
# Usage: lintian_test.sh DEB
set -euo pipefail
deb=$1
[ -f "$deb" ] || { echo "lintian: no package $deb" >&2; exit 1; }
report=$(lintian --no-tag-display-limit --info --display-level '>=info' "$deb" 2>&1) || true
echo "$report"
if echo "$report" | grep -q '^E: '; then
  echo "lintian: errors in $deb" >&2
  exit 1
fi
echo "lintian: no errors ($(echo "$report" | grep -c '^W: ' || true) warnings)"
