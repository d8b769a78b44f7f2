#!/usr/bin/env bash
# CPU time of a MERDOK run over all 36 design variants (three hardness
# variants, three ratio splits, four face-width ratios), averaged over many
# runs.  Only the program runs are timed; each gets a folder of its own made
# beforehand, since a program does not overwrite its results file.
#   bench/merdok_variants.sh [runs]     (default 200; needs a build in build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-200}
exe="$root/build/MERDOK"
[ -x "$exe" ] || { echo "build first: cmake -S . -B build && cmake --build build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Name, group and the 29 answers: hardness, ratio split and face width left to vary.
printf '%s\n' "BENCH" "B-1" 500. 50. 10000. 1 100. 1. 1.75 0. 0. .5 40. 750. 650. 5. 1 8. 18. \
  1. 1. 1. 0. 1. 0. 40. 17. 0. 1. 1. 1. > "$work/answers"
for ((i = 0; i < runs; i++)); do
  mkdir "$work/$i"
  cp "$root/data/QUIBRO.DAT" "$work/$i/"
done
TIMEFORMAT='%U %S'
total=$( { time (for ((i = 0; i < runs; i++)); do (cd "$work/$i" && "$exe" < ../answers > /dev/null); done) ; } 2>&1 )
read -r user sys <<<"$total"
awk -v u="$user" -v s="$sys" -v n="$runs" \
  'BEGIN { printf "%d runs: %.2f ms CPU per run (%.2f user, %.2f system)\n", n, (u + s) * 1000 / n, u * 1000 / n, s * 1000 / n }'
