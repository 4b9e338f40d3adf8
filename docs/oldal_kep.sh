#!/usr/bin/env bash
# Makes docs/oldal.png, the README's picture of the browser page with the worked example: builds
# the release build (which builds the page and installs puppeteer-core into the build folder),
# opens the page in headless Chromium, waits for the verdict and its explanation, photographs it.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lossless_web lossless_web_npm >/dev/null
browser=$(command -v chromium || command -v chromium-browser)
NODE_PATH="$PWD/build/release/tests/web/npm/node_modules" node - "$PWD/build/web/lossless.html" \
  "$browser" "$PWD/docs/oldal.png" <<'JS'
const [oldal, chromium, kep] = process.argv.slice(2);
const puppeteer = require('puppeteer-core');
(async () => {
  const b = await puppeteer.launch({ executablePath: chromium, headless: true,
                                     args: ['--no-sandbox', '--disable-gpu', '--hide-scrollbars'] });
  const p = await b.newPage();
  await p.setViewport({ width: 900, height: 1100 });
  await p.goto('file://' + oldal);
  await p.waitForFunction(() => document.getElementById('itelet').dataset.oldal === '1');
  await p.click('#nyelv-en');
  await p.waitForFunction(() => document.getElementById('itelet').dataset.oldal === '2');
  await p.screenshot({ path: kep });
  await b.close();
})();
JS
echo "docs/oldal.png"
