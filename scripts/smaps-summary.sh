#!/usr/bin/env bash
# Resident memory of a running process by mapping, in kB, largest first:
# the heap, anonymous mappings, X shared memory (the windows' backing
# stores), and each mapped file by its name (a shared object's pages,
# vorlatex.rcc, fonts, the executable).
# Usage: scripts/smaps-summary.sh PID
set -euo pipefail
pid=$1
awk '
  /^[0-9a-f]+-[0-9a-f]+ / {
    name = $6
    for (i = 7; i <= NF; ++i) name = name " " $i
    if (name == "") what = "anonymous"
    else if (name ~ /^\/SYSV/ || name ~ /^\/dev\/shm\// || name ~ /^\/memfd:/) what = "shared memory (X backing store)"
    else if (name ~ /^\[/) what = name
    else { n = split(name, part, "/"); what = part[n]; sub(/ \(deleted\)$/, "", what) }
    next
  }
  /^Rss:/ { rss[what] += $2; total += $2 }
  END {
    for (w in rss) if (rss[w] > 0) printf "%8d %s\n", rss[w], w
    printf "%8d %s\n", total, "total"
  }' "/proc/$pid/smaps" | sort -rn
