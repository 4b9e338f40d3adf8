// Assembles the single page: the template with the worker's source (emscripten's loader, the
// module as base64 and the worker's own script) inline, and the worked example in the text area.
// Run by the build: node osszeallit.js TEMPLATE WORKER LOADER WASM EXAMPLE OUTPUT
'use strict';
const fs = require('fs');

const [sablon, munkas, tolto, wasm, pelda, kimenet] = process.argv.slice(2);

const html_kodol = (s) =>
  s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

const forras = [
  fs.readFileSync(tolto, 'utf8'),
  `var LOSSLESS_WASM = "${fs.readFileSync(wasm).toString('base64')}";`,
  fs.readFileSync(munkas, 'utf8'),
].join('\n');
// The worker's source sits in a script element that the browser does not run: a closing tag in
// it would end the element early.
if (/<\/script/i.test(forras)) throw new Error('the worker source holds </script');

let oldal = fs.readFileSync(sablon, 'utf8');
for (const [jel, ertek] of [
  ['@MUNKAS@', forras],
  ['@PELDA@', html_kodol(fs.readFileSync(pelda, 'utf8'))],
]) {
  if (!oldal.includes(jel)) throw new Error(`the template lacks ${jel}`);
  oldal = oldal.split(jel).join(ertek);
}
fs.writeFileSync(kimenet, oldal);
