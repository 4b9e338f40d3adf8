#!/usr/bin/env bash
# The design answers of `lossless-explain` on inputs built against their caps (bench/tervezes.cpp
# describes each): wall time and peak memory of the whole terminal report, of --propose 3nf and
# of --propose bcnf, and how many components the report leaves undecided. Each figure is the
# faster of two runs.
#
#   bench/tervezes.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

best() {
  local a b
  a=$("$bin/lossless_meres" "$@")
  b=$("$bin/lossless_meres" "$@")
  printf '%s\n%s\n' "$a" "$b" | sort -n | head -n 1 | cut -d' ' -f1,2
}

printf '| family | report (s / MiB) | --propose 3nf (s / MiB) | --propose bcnf (s / MiB) | components undecided |\n'
printf '|---|---|---|---|---|\n'
for family in random wide pairs pairs100 chain split; do
  "$bin/lossless_tervezes" "$family" > "$work/in.txt"
  read -r t m < <(best "$bin/lossless-explain" --lang en "$work/in.txt")
  read -r t3 m3 < <(best "$bin/lossless-explain" --propose 3nf "$work/in.txt")
  read -r tb mb < <(best "$bin/lossless-explain" --propose bcnf "$work/in.txt")
  undecided=$("$bin/lossless-explain" --lang en "$work/in.txt" | grep -c '^  Component .*: not decided' || true)
  printf '| %s | %.3f / %.0f | %.3f / %.0f | %.3f / %.0f | %s |\n' \
    "$family" "$t" "$m" "$t3" "$m3" "$tb" "$mb" "$undecided"
done
