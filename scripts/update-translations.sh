#!/usr/bin/env bash
# Refreshes translations/zentorix_<CODE>.ts from the sources: adds new texts
# (unfinished until translated) and drops texts the program no longer has.
# Locations are left out so that a moved line does not change the files.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# The action table marks its texts with ZX_TR, QT_TR_NOOP in TFormMain's scope.
for code in DEU FRA CHS; do
  "$LUPDATE" -silent -no-obsolete -locations none -tr-function-alias QT_TR_NOOP+=ZX_TR \
    control scores settings table ui -ts "translations/zentorix_${code}.ts"
done
