// The page in a real browser: Debian's Chromium, headless, driven by puppeteer-core. One case a
// run, each in a fresh browser profile:
//
//   node bongeszo_test.js CASE PAGE CHROMIUM LOSSLESS LOSSLESS_EXPLAIN WORK
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [eset, oldal, chromium, lossless, explain, munka] = process.argv.slice(2);
const url = 'file://' + oldal;

const hiba = (szoveg) => {
  throw new Error(szoveg);
};

// The page's state as a user sees it.
const allas = (p) =>
  p.evaluate(() => ({
    itelet: document.getElementById('itelet').textContent,
    dontesek: Number(document.getElementById('itelet').dataset.kesz || 0),
    oldalak: Number(document.getElementById('itelet').dataset.oldal || 0),
    allapot: document.getElementById('allapot').textContent,
    bemenet: document.getElementById('bemenet').value,
  }));

// Waits until the page has answered `n` inputs (and shown the explanation of the last, unless
// `oldal_is` is false).
async function var_dontes(p, n, oldal_is = true) {
  await p.waitForFunction(
    (n, oldal_is) => {
      const d = document.getElementById('itelet').dataset;
      return Number(d.kesz || 0) >= n && (!oldal_is || Number(d.oldal || 0) >= n);
    },
    { timeout: 30000 }, n, oldal_is);
}

// Replaces the text area's contents as typing would, and waits for the verdict.
async function gepel(p, szoveg) {
  const elotte = (await allas(p)).dontesek;
  await p.$eval('#bemenet', (el) => {
    el.focus();
    el.select();
  });
  await p.keyboard.press('Delete');
  await p.keyboard.type(szoveg);
  await var_dontes(p, elotte + 1, false);
  // Under load the pause between keys can outlast the debounce, and a partial input gets its own
  // verdict first: wait for the verdict of the whole text.
  await p.waitForFunction(
    () => document.getElementById('itelet').dataset.hossz ===
          String(new TextEncoder().encode(document.getElementById('bemenet').value).length),
    { timeout: 30000 });
}

const base64url = (b) => Buffer.from(b).toString('base64url');

function nativ_kimenet(bemenet) {
  fs.writeFileSync(path.join(munka, 'in.txt'), bemenet);
  execFileSync(lossless, ['in.txt', 'out.txt'], { cwd: munka });
  return fs.readFileSync(path.join(munka, 'out.txt'));
}

async function letolt(p, gomb, nev) {
  const cel = path.join(munka, 'letoltes');
  fs.mkdirSync(cel, { recursive: true });
  const cdp = await p.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: cel });
  await p.click(gomb);
  const fajl = path.join(cel, nev);
  for (let i = 0; i < 300 && !fs.existsSync(fajl); i++) await new Promise((r) => setTimeout(r, 50));
  if (!fs.existsSync(fajl)) hiba(`no download of ${nev}`);
  await new Promise((r) => setTimeout(r, 200));
  return fs.readFileSync(fajl);
}

const esetek = {
  // The worked example is decided at once; typing another input, or dropping a file, decides it.
  async type_and_verdict(p) {
    await var_dontes(p, 1);
    let a = await allas(p);
    if (a.itelet !== 'Veszteségmentes') hiba(`the example shows "${a.itelet}"`);
    await gepel(p, 'A,B\nC,D\nA->C\n');
    a = await allas(p);
    if (a.itelet !== 'Nem veszteségmentes') hiba(`the typed input shows "${a.itelet}"`);
    // A file dropped on the page is decided from its bytes.
    await p.evaluate(() => {
      const dt = new DataTransfer();
      dt.items.add(new File(['A,B\nB,C\nB->C\n'], 'ejtett.txt'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true }));
    });
    await var_dontes(p, 3, false);
    a = await allas(p);
    if (a.itelet !== 'Veszteségmentes' || a.bemenet !== 'A,B\nB,C\nB->C\n') {
      hiba(`the dropped file: ${JSON.stringify(a)}`);
    }
  },

  // A #in= link opens with its input in place and decided; the page's own link round-trips.
  async share_link(p) {
    const bemenet = 'A,B\nB,C\nB->C\n\xe1rv\xedz,B->A\n';
    await p.goto(url + '#in=' + base64url(Buffer.from(bemenet, 'latin1')));
    await var_dontes(p, 1);
    const a = await allas(p);
    if (a.bemenet !== bemenet) hiba(`the link's input shows as ${JSON.stringify(a.bemenet)}`);
    if (a.itelet !== 'Veszteségmentes') hiba(`the link's verdict is "${a.itelet}"`);
    await gepel(p, 'X,Y\nY->X\n');
    await p.click('#megosztas');
    const link = await p.$eval('#link', (el) => el.value);
    if (!link.endsWith('#in=' + base64url('X,Y\nY->X\n'))) hiba(`the share link is ${link}`);
  },

  // Hungarian first; English is remembered across a reload, and the explanation follows it.
  async language(p) {
    await var_dontes(p, 1);
    await p.click('#nyelv-en');
    await p.waitForFunction(() => document.getElementById('itelet').dataset.oldal === '2');
    let a = await allas(p);
    if (a.itelet !== 'Lossless') hiba(`the English verdict is "${a.itelet}"`);
    const gomb = await p.$eval('#letolt-kimenet', (el) => el.textContent);
    if (gomb !== 'Output file') hiba(`the button reads "${gomb}"`);
    const frame = await (await p.$('#magyarazat')).contentFrame();
    const lang = await frame.$eval('html', (el) => el.lang);
    if (lang !== 'en') hiba(`the explanation is in "${lang}"`);
    await p.reload();
    await var_dontes(p, 1);
    a = await allas(p);
    if (a.itelet !== 'Lossless') hiba(`after a reload the verdict is "${a.itelet}"`);
  },

  // The viewer inside the page steps with its buttons and with a click in the step list.
  async step_viewer(p) {
    await var_dontes(p, 1);
    const frame = await (await p.$('#magyarazat')).contentFrame();
    const hol = () => frame.$eval('#hol', (el) => el.textContent);
    if ((await hol()) !== '0. lépés / 3') hiba(`the viewer opens at "${await hol()}"`);
    await frame.click('#kovetkezo');
    await frame.click('#kovetkezo');
    if ((await hol()) !== '2. lépés / 3') hiba(`two steps on it shows "${await hol()}"`);
    const valtozott = await frame.$$eval('#nezo-tabla td.valtozott', (l) => l.length);
    if (valtozott !== 1) hiba(`step 2 highlights ${valtozott} cells`);
    await frame.click('#step-1 a');
    await frame.waitForFunction(() => document.getElementById('hol').textContent === '1. lépés / 3');
    if (!(await p.url()).startsWith(url)) hiba('a step link navigated the page');
    const src = await frame.evaluate(() => location.href);
    if (src !== 'about:srcdoc#step-1') hiba(`the frame is at ${src}`);
  },

  // The downloads hold the same bytes as the command-line tools write.
  async downloads(p) {
    await var_dontes(p, 1);
    const bemenet = 'A,B\r\nB,C\nB->C\n\n\xe9,\x00\n';
    await p.goto(url + '#in=' + base64url(Buffer.from(bemenet, 'latin1')));
    await var_dontes(p, 1);
    const vart = nativ_kimenet(Buffer.from(bemenet, 'latin1'));
    const kapott = await letolt(p, '#letolt-kimenet', 'kimenet.txt');
    if (!kapott.equals(vart)) hiba('the output file differs from lossless\'s');
    execFileSync(explain, ['--certificate', 'c.jsonl', 'in.txt'], { cwd: munka });
    const tan = await letolt(p, '#letolt-tanusitvany', 'tanusitvany.jsonl');
    if (!tan.equals(fs.readFileSync(path.join(munka, 'c.jsonl')))) hiba('the certificate differs');
    execFileSync(explain, ['--html', 'p.html', 'in.txt'], { cwd: munka });
    const lap = await letolt(p, '#letolt-oldal', 'magyarazat.html');
    if (!lap.equals(fs.readFileSync(path.join(munka, 'p.html')))) hiba('the page differs');
  },

  // Names that are markup stay text: no dialog, no element, no script of theirs.
  async injection(p) {
    let parbeszedek = 0;
    p.on('dialog', (d) => {
      parbeszedek++;
      d.dismiss();
    });
    await var_dontes(p, 1);
    await gepel(p, '<script>alert(1)</script>,A\nA,B\n<img src=x onerror=alert(2)>->B\n');
    await var_dontes(p, 2);
    const frame = await (await p.$('#magyarazat')).contentFrame();
    const szamok = await frame.evaluate(() => ({
      scripts: document.querySelectorAll('script').length,
      imgs: document.querySelectorAll('img').length,
      szoveg: document.body.textContent.includes('<script>alert(1)</script>'),
    }));
    if (szamok.scripts !== 2) hiba(`${szamok.scripts} scripts in the explanation`);
    if (szamok.imgs !== 0) hiba('an injected image');
    if (!szamok.szoveg) hiba('the name is not shown as text');
    await frame.click('#kovetkezo');
    // A file picked with such a name: its bytes are decided, its name shown as text.
    const nev = '<img src=x onerror=alert(3)>.txt';
    fs.writeFileSync(path.join(munka, nev), 'A,B\nB,C\n');
    await (await p.$('#fajl')).uploadFile(path.join(munka, nev));
    await var_dontes(p, 3, false);
    if ((await allas(p)).itelet !== 'Nem veszteségmentes') hiba('the picked file was not decided');
    const mutatott = await p.$eval('#fajlnev bdi', (el) => el.textContent);
    if (mutatott !== nev) hiba(`the file name shows as ${mutatott}`);
    await p.click('#nyelv-en');
    const angolul = await p.$eval('#fajlnev', (el) => [el.textContent, el.children.length]);
    if (angolul[0] !== 'Loaded: ' + nev || angolul[1] !== 1) hiba(`in English: ${angolul}`);
    if ((await p.$$('img')).length) hiba('an image in the page');
    await new Promise((r) => setTimeout(r, 300));
    if (parbeszedek) hiba('a script ran');
  },

  // An input whose dense tableau would not fit in the browser (20,000 one-name schemas, 10 GB) is
  // decided and explained, and the next input is decided.
  async oversized(p) {
    await var_dontes(p, 1);
    const nagy = Array.from({ length: 20000 }, (_, i) => `A${i}`).join('\n');
    await p.$eval('#bemenet', (el, s) => {
      el.value = s;
      el.dispatchEvent(new Event('input'));
    }, nagy);
    await var_dontes(p, 2);
    // The chase keeps only the "a" cells and decides at once; the explanation keeps its final
    // tableau sparse and counts the missing "a" cells.
    let a = await allas(p);
    if (a.allapot !== '') hiba(`the status reads "${a.allapot}"`);
    if (a.itelet !== 'Nem veszteségmentes') hiba(`the verdict reads: "${a.itelet}"`);
    if (await p.$eval('#magyarazat', (el) => el.hidden)) hiba('no explanation shows');
    await gepel(p, 'A,B\nB->A\n');
    a = await allas(p);
    if (a.itelet !== 'Veszteségmentes' || a.allapot !== '') hiba(`then: ${JSON.stringify(a)}`);
  },

  // A fault in the worker (here an error thrown by its message handler) restarts it, says so,
  // and the next input is decided.
  async fault(p) {
    await var_dontes(p, 1);
    const [munkas] = p.workers();
    if (!munkas) hiba('no worker');
    await munkas.evaluate(() => {
      self.onmessage = () => {
        throw new Error('a fault');
      };
    });
    await p.$eval('#bemenet', (el) => {
      el.value = 'A,B\nC,D\n';
      el.dispatchEvent(new Event('input'));
    });
    await p.waitForFunction(() => document.getElementById('allapot').className === 'hiba',
                            { timeout: 10000 });
    let a = await allas(p);
    if (!a.allapot.startsWith('A számítás hibával leállt')) hiba(`the fault reads "${a.allapot}"`);
    await gepel(p, 'A,B\nB->A\n');
    a = await allas(p);
    if (a.itelet !== 'Veszteségmentes' || a.allapot !== '') hiba(`then: ${JSON.stringify(a)}`);
  },

  // Cancel ends a long run at once (the worker is replaced), and the page answers again.
  async cancel(p) {
    await var_dontes(p, 1);
    await gepel(p, 'A,B\nC,D\n');
    const n = 3000;
    const sorok = [];
    for (let i = 1; i <= n; i++) sorok.push(`A${i},A${i + 1}`);
    for (let i = n; i >= 1; i--) sorok.push(`A${i}->A${i + 1}`);
    await p.$eval('#bemenet', (el, s) => {
      el.value = s;
      el.dispatchEvent(new Event('input'));
    }, sorok.join('\n'));
    await p.waitForFunction(() => !document.getElementById('megszakit').disabled,
                            { timeout: 10000 });
    const folyamat = await p.$eval('#allapot', (el) => el.textContent);
    if (!/^(Döntés|A magyarázat készül)… \d+\.\d mp$/.test(folyamat)) {
      hiba(`the progress reads "${folyamat}"`);
    }
    const kezdet = Date.now();
    await p.click('#megszakit');
    let a = await allas(p);
    if (a.allapot !== 'Megszakítva.') hiba(`after Cancel: "${a.allapot}"`);
    // Cancelled while deciding, the lossy input's verdict goes; while explaining, the chain's own
    // verdict stays. The lossy input's explanation goes either way.
    if (a.itelet !== '' && a.itelet !== 'Veszteségmentes') hiba(`after Cancel: "${a.itelet}"`);
    if (!(await p.$eval('#magyarazat', (el) => el.hidden))) hiba('an old explanation shows');
    await gepel(p, 'A,B\nB->A\n');
    if (Date.now() - kezdet > 10000) hiba('the next input waited for the cancelled run');
    a = await allas(p);
    if (a.itelet !== 'Veszteségmentes') hiba(`then: "${a.itelet}"`);
    if (!(await p.$eval('#folyamat', (el) => el.hidden))) hiba('the progress still shows');
  },

  // Nothing is fetched (the page's own file aside) while the page decides, explains, switches language and downloads.
  async no_network(p, keresek) {
    await var_dontes(p, 1);
    await gepel(p, 'A,B\nC,D\n');
    await p.click('#nyelv-en');
    await p.waitForFunction(() => document.getElementById('itelet').textContent === 'Not lossless');
    await letolt(p, '#letolt-kimenet', 'output.txt');
    const frame = await (await p.$('#magyarazat')).contentFrame();
    await frame.click('#kovetkezo');
    // Blob URLs (the worker's source, a download) are memory of this page, not requests.
    const kifele = keresek.filter((u) => !u.startsWith('blob:'));
    if (kifele.length !== 1 || !kifele[0].startsWith(url)) {
      hiba(`requests: ${kifele.join(', ')}; expected the page's own one`);
    }
  },
};

(async () => {
  fs.rmSync(munka, { recursive: true, force: true });
  fs.mkdirSync(munka, { recursive: true });
  if (!esetek[eset]) hiba(`unknown case ${eset}`);
  const bongeszo = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: path.join(munka, 'profil'),
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  let hibas = null;
  try {
    const p = await bongeszo.newPage();
    const keresek = [];
    const hibak = [];
    p.on('request', (r) => keresek.push(r.url()));
    p.on('pageerror', (e) => hibak.push(e.message));
    await p.goto(url);
    await esetek[eset](p, keresek);
    if (hibak.length) hiba(`script errors: ${hibak.join('; ')}`);
  } catch (e) {
    hibas = e;
  } finally {
    await bongeszo.close();
  }
  if (hibas) {
    console.log('FAIL: ' + (hibas.stack || hibas));
    process.exit(1);
  }
  console.log('ok');
})();
