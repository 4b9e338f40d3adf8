// The module in Node against the same golden files as the native binaries: the output file of
// every end-to-end case of `lossless`, the terminal text and the certificates of
// `lossless-explain`, and, against the native `lossless-explain` itself, the page and the
// certificate of every case in both languages; random inputs against the native binaries. Then
// the up-front refusal of an input too large for the browser, after which the module still
// answers.
//
//   node node_test.js WEB_BUILD CASES EXPLAIN_GOLDENS NATIVE_LOSSLESS NATIVE_EXPLAIN
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { betolt } = require('./modul.js');

const [web, esetek, magyarazatok, nativ_lossless, nativ] = process.argv.slice(2);
let hibak = 0;
const hiba = (szoveg) => {
  hibak++;
  console.log('FAIL: ' + szoveg);
};
const egyezik = (nev, kapott, vart) => {
  if (!Buffer.from(kapott).equals(Buffer.from(vart))) hiba(`${nev} differs`);
};

// The inputs whose output golden has another name, as in tests/e2e/CMakeLists.txt.
const mas_golden = { crlf: 'attekintes', nincs_sorvege: 'attekintes' };

(async () => {
  const m = await betolt(web);
  const bemenetek = fs.readdirSync(esetek).filter((f) => f.endsWith('.in')).sort();
  const munka = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-web-'));
  let golden_db = 0;
  for (const f of bemenetek) {
    const tors = f.slice(0, -3);
    const be = fs.readFileSync(path.join(esetek, f));
    const ki = path.join(esetek, (mas_golden[tors] || tors) + '.out');
    const d = m.dont(be);
    if (fs.existsSync(ki)) {
      egyezik(`${tors}: output file`, d.tartalom, fs.readFileSync(ki));
      golden_db++;
    }
    // The verdict agrees with the output's last line.
    const lossy = d.tartalom.toString('latin1').endsWith('\r\nnem vesztes\xe9gmentes\r\n');
    if (d.allapot !== (lossy ? 1 : 0)) hiba(`${tors}: verdict ${d.allapot}`);
    for (const nyelv of ['hu', 'en']) {
      const szoveg = path.join(magyarazatok, `${tors}.${nyelv}.txt`);
      if (fs.existsSync(szoveg)) {
        egyezik(`${tors}.${nyelv}: terminal text`, m.szoveg(be, nyelv, false).tartalom,
                fs.readFileSync(szoveg));
        golden_db++;
      }
      const oldal = path.join(munka, `${tors}.${nyelv}.html`);
      execFileSync(nativ, ['--lang', nyelv, '--html', oldal, path.join(esetek, f)]);
      egyezik(`${tors}.${nyelv}: page`, m.oldal(be, nyelv).tartalom, fs.readFileSync(oldal));
    }
    const tan = path.join(munka, `${tors}.cert`);
    execFileSync(nativ, ['--certificate', tan, path.join(esetek, f)]);
    const t = m.tanusitvany(be).tartalom;
    egyezik(`${tors}: certificate`, t, fs.readFileSync(tan));
    const tan_golden = path.join(esetek, `${tors}.cert`);
    if (fs.existsSync(tan_golden)) {
      egyezik(`${tors}: certificate golden`, t, fs.readFileSync(tan_golden));
      golden_db++;
    }
  }
  // Random inputs, odd bytes included, against the native binaries: the 32-bit module must
  // agree with them byte for byte on the output file, the certificate and the page.
  let mag = 0x2545f491;
  const veletlen = (n) => {
    mag ^= mag << 13;
    mag ^= mag >>> 17;
    mag ^= mag << 5;
    return (mag >>> 0) % n;
  };
  const nevek = ['A', 'B', 'C', 'D', 'E', 'F', '', '\xe9', 'x\x00'];
  const lista = () =>
    Array.from({ length: 1 + veletlen(3) }, () => nevek[veletlen(nevek.length)]).join(',');
  const vegek = ['\n', '\n', '\n', '\r\n', '\r', '\n\n', '\x1a'];
  const veletlen_itelet = [0, 0, 0];
  for (let i = 0; i < 120; i++) {
    let szoveg = '';
    for (let k = 1 + veletlen(8); k > 0; k--) {
      szoveg += (veletlen(2) ? lista() : lista() + '->' + lista()) + vegek[veletlen(vegek.length)];
    }
    const be = Buffer.from(szoveg, 'latin1');
    const fajl = path.join(munka, 'v.in');
    fs.writeFileSync(fajl, be);
    execFileSync(nativ_lossless, [fajl, path.join(munka, 'v.out')]);
    const nev = `random input ${i} ${JSON.stringify(szoveg)}`;
    const d = m.dont(be);
    egyezik(`${nev}: output file`, d.tartalom, fs.readFileSync(path.join(munka, 'v.out')));
    veletlen_itelet[d.allapot]++;
    if (i % 4 === 0) {
      execFileSync(nativ, ['--certificate', path.join(munka, 'v.cert'), fajl]);
      egyezik(`${nev}: certificate`, m.tanusitvany(be).tartalom,
              fs.readFileSync(path.join(munka, 'v.cert')));
      execFileSync(nativ, ['--lang', 'en', '--html', path.join(munka, 'v.html'), fajl]);
      egyezik(`${nev}: page`, m.oldal(be, 'en').tartalom, fs.readFileSync(path.join(munka, 'v.html')));
    }
  }

  // Both verdicts must be among them for the comparison to mean something.
  if (!veletlen_itelet[0] || !veletlen_itelet[1]) hiba(`random verdicts ${veletlen_itelet}`);

  const szines = path.join(magyarazatok, 'kidolgozott_pelda.color.txt');
  egyezik('colour text', m.szoveg(fs.readFileSync(path.join(esetek, 'kidolgozott_pelda.in')), 'en',
                                  true).tartalom, fs.readFileSync(szines));
  fs.rmSync(munka, { recursive: true });
  if (golden_db < 20) hiba(`only ${golden_db} golden files found`);

  // 20,000 one-name schemas: the chase keeps only their "a" cells and decides them at once, and
  // the explanation and the certificate keep the final tableau sparse, so the text and the page
  // give it with the missing "a" cells counted and the certificate lists one cell a row.
  const nagy = Buffer.from(Array.from({ length: 20000 }, (_, i) => `A${i}\n`).join(''));
  if (m.dont(nagy).allapot !== 1) hiba('dont: 20,000 one-name schemas are not decided');
  for (const fv of ['oldal', 'szoveg']) {
    const e = m[fv](nagy, 'en');
    if (e.allapot !== 1 || !Buffer.from(e.tartalom).toString().includes(' in 399980000 cells in all.')) {
      hiba(`${fv}: 20,000 one-name schemas are not explained`);
    }
  }
  const tan = m.tanusitvany(nagy, 'en');
  if (tan.allapot !== 1 || tan.tartalom.length === 0 || tan.tartalom.length > 1000000) {
    hiba(`tanusitvany: 20,000 one-name schemas gave status ${tan.allapot}, ${tan.tartalom.length} bytes`);
  }
  // 8,000 schemas of the same 1,000 names and one of their own: every mode but the verdict
  // chases every row, eight million "a" cells stored densely (1.4 GB), past the module's budget;
  // the certificate refuses before anything is built.
  const reszek = [];
  const kozos = Array.from({ length: 1000 }, (_, j) => `N${j}`).join(',');
  for (let i = 0; i < 8000; i++) reszek.push(`${kozos},M${i}\n`);
  const szeles = Buffer.from(reszek.join(''));
  const tul = m.tanusitvany(szeles, 'en');
  if (tul.allapot !== 2 || tul.tartalom.length !== 0) hiba('tanusitvany: the oversized input was not refused');
  const utana = m.dont(Buffer.from('A,B\nB,C\nB->C\n'));
  if (utana.allapot !== 0) hiba('after the refusal the module does not answer');

  console.log(hibak ? `${hibak} failures`
                    : `ok: ${bemenetek.length} cases, 120 random inputs (${veletlen_itelet[0]} lossless)`);
  process.exit(hibak ? 1 : 0);
})().catch((e) => {
  console.log('FAIL: ' + (e.stack || e));
  process.exit(1);
});
