#!/usr/bin/env bash
# The browser page's benchmark: builds the bench preset (which builds the page with the web
# preset) and prints, side by side, the time to decide chain 1000, star 500 and random 500
# natively in-process, in Node and in Chromium, then the page's size and its first verdict.
#
#   bench/web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=()
for input in "chain 1000" "star 500" "random 500"; do
  read -r family n <<<"$input"
  "$bin/lossless_general" "$family" "$n" >"$work/$family.txt"
  args+=("$family $n=$work/$family.txt")
done
browser=$(command -v chromium || command -v chromium-browser)
NODE_PATH="$PWD/$bin/tests/web/npm/node_modules" node bench/web.js "$PWD/build/web" "$browser" \
  "$bin/lossless_web_meres" "${args[@]}"
