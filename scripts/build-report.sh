#!/usr/bin/env bash
# Prints the slowest build steps of a build folder's last build (from
# ninja's log), so that a growing build shows itself in every CI log.
#   build-report.sh <build dir> [count]
set -euo pipefail
build_dir=$1
count=${2:-10}
log=$build_dir/.ninja_log
[[ -f $log ]] || { echo "build-report: no $log"; exit 0; }
# awk reads the whole sorted list (no head), so that pipefail never sees a
# closed pipe. One line per step (a step with several outputs is listed once, by its
# first); a step run again keeps its last run.
awk -F'\t' -v root="$build_dir/" '
  /^#/ { next }
  { key = $1 FS $2 FS $5
    if (key in seen) next
    seen[key] = 1
    out = $4; sub("^" root, "", out)
    ms[out] = $2 - $1 }
  END { for (o in ms) printf "%d\t%s\n", ms[o], o }' "$log" |
  sort -rn |
  awk -F'\t' -v count="$count" 'NR <= count { printf "  %7.1f s  %s\n", $1 / 1000, $2 }'
