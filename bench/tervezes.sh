#!/usr/bin/env bash
# The design answers of `lossless-explain` on inputs built against their caps (bench/tervezes.cpp
# describes each): the wall time and peak memory of the whole terminal report (the chase step by
# step included), the processor time of the design answers alone (the report's, 3NF synthesis,
# the BCNF decomposition), and how many components the report leaves undecided.
#
#   bench/tervezes.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The faster of two runs.
best() {
  local a b
  a=$("$bin/lossless_meres" "$@")
  b=$("$bin/lossless_meres" "$@")
  printf '%s\n%s\n' "$a" "$b" | sort -n | head -n 1 | cut -d' ' -f1,2
}

printf '| family | whole report (s) | peak (MiB) | design part (s) | --propose 3nf (s) | --propose bcnf (s) | undecided |\n'
printf '|---|---|---|---|---|---|---|\n'
for family in random wide pairs pairs100 chain split; do
  "$bin/lossless_tervezes" "$family" > "$work/in.txt"
  read -r t m < <(best "$bin/lossless-explain" --lang en "$work/in.txt")
  read -r d3 dp db und < <("$bin/lossless_tervezes" "$family" time)
  printf '| %s | %.3f | %.0f | %s | %s | %s | %s |\n' "$family" "$t" "$m" "$d3" "$dp" "$db" "$und"
done
