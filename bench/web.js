// The page's figures beside the native ones (bench/web.sh runs it): per input, the decision's
// best time natively in-process (lossless_web_meres), in Node and in Chromium's worker, taken in
// interleaved rounds so that a busy moment of the machine hits all three alike; then the page's
// size raw and gzipped and the time from navigation to the first verdict.
//
//   node web.js WEB_BUILD CHROMIUM NATIVE_MERES NAME=INPUT...
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { execFileSync } = require('child_process');
const { betolt } = require('../tests/web/modul.js');

const [web, chromium, nativ_meres, ...bemenetek] = process.argv.slice(2);
const oldal = path.join(web, 'lossless.html');
const legjobb = (idok) => Math.min(...idok);

(async () => {
  const m = await betolt(web);
  const bongeszo = await puppeteer.launch({
    executablePath: chromium, headless: true, args: ['--no-sandbox', '--disable-gpu'],
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-bench-')),
  });
  const p = await bongeszo.newPage();
  await p.goto('file://' + oldal);
  await p.waitForFunction(() => document.getElementById('itelet').dataset.kesz);
  // A worker of the page's own source, timed around its answer (the copies in and out included).
  await p.evaluate(() => {
    const url = URL.createObjectURL(new Blob([document.getElementById('munkas-forras').textContent]));
    window.meres_munkas = new Worker(url);
    window.meres_kesz = new Promise((r) => {
      window.meres_munkas.onmessage = (e) => { if (e.data.kesz) r(); };
    });
    window.meres = async (szoveg) => {
      await window.meres_kesz;
      const bemenet = new TextEncoder().encode(szoveg);
      const kezdet = performance.now();
      await new Promise((r) => {
        window.meres_munkas.onmessage = r;
        window.meres_munkas.postMessage({ sorszam: 1, keres: 'dont', bemenet, nyelv: 0 });
      });
      return performance.now() - kezdet;
    };
  });

  console.log('| input | native in-process (ms) | Node (ms) | Chromium (ms) | Node / native | Chromium / native |');
  console.log('|---|---|---|---|---|---|');
  for (const arg of bemenetek) {
    const [nev, fajl] = arg.split('=');
    const bajtok = fs.readFileSync(fajl);
    const szoveg = bajtok.toString('latin1');
    const nativ_idok = [], node_idok = [], bong_idok = [];
    for (let kor = 0; kor < 5; kor++) {
      nativ_idok.push(Number(execFileSync(nativ_meres, [fajl]).toString()));
      const kezdet = process.hrtime.bigint();
      m.dont(bajtok);
      node_idok.push(Number(process.hrtime.bigint() - kezdet) / 1e6);
      bong_idok.push(await p.evaluate((s) => window.meres(s), szoveg));
    }
    const nativ = legjobb(nativ_idok), n = legjobb(node_idok), b = legjobb(bong_idok);
    console.log(`| ${nev} | ${nativ.toFixed(1)} | ${n.toFixed(1)} | ${b.toFixed(1)} | ` +
                `${(n / nativ).toFixed(2)} | ${(b / nativ).toFixed(2)} |`);
  }

  const lap = fs.readFileSync(oldal);
  const elso = [];
  for (let i = 0; i < 5; i++) {
    const uj = await bongeszo.newPage();
    await uj.goto('file://' + oldal);
    await uj.waitForFunction(() => window.lossless_elso_itelet !== undefined);
    elso.push(await uj.evaluate(() => window.lossless_elso_itelet));
    await uj.close();
  }
  elso.sort((a, b) => a - b);
  console.log('');
  console.log('| page | figure | target |');
  console.log('|---|---|---|');
  console.log(`| size raw | ${(lap.length / 1024).toFixed(0)} KB | <= 500 KB |`);
  console.log(`| size gzipped | ${(zlib.gzipSync(lap, { level: 9 }).length / 1024).toFixed(0)} KB | |`);
  console.log(`| first verdict (median of 5 loads) | ${(elso[2] / 1000).toFixed(3)} s | < 0.5 s |`);
  await bongeszo.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
