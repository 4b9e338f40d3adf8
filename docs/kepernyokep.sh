#!/usr/bin/env bash
# Makes docs/pelda.png, the README's picture of the explanation page for the worked example:
# builds lossless-explain, writes the page, and photographs it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lossless-explain >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/lossless-explain --lang en --html "$work/pelda.html" \
  tests/e2e/cases/kidolgozott_pelda.in >/dev/null
browser=$(command -v chromium || command -v chromium-browser)
"$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --hide-scrollbars --window-size=900,1040 \
  --screenshot="$PWD/docs/pelda.png" "file://$work/pelda.html" >/dev/null 2>&1
echo "docs/pelda.png"
