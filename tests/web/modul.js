// Loads the WebAssembly module in Node, as the page's worker does in the browser, and wraps its
// calls: bytes in, { allapot, tartalom } out (allapot 0 lossless, 1 not lossless, 2 refused).
'use strict';
const fs = require('fs');
const path = require('path');

async function betolt(web_mappa) {
  const gyar = require(path.join(web_mappa, 'lossless_modul.js'));
  const m = await gyar({ wasmBinary: fs.readFileSync(path.join(web_mappa, 'lossless_modul.wasm')) });
  if (!m._lossless_kezd()) throw new Error('no random source for the hash key');
  const hiv = (fv, be, ...tobbi) => {
    const mutato = m._malloc(Math.max(be.length, 1));
    m.HEAPU8.set(be, mutato);
    const allapot = m['_lossless_' + fv](mutato, be.length, ...tobbi);
    m._free(mutato);
    const eleje = m._lossless_eredmeny();
    const tartalom = Buffer.from(m.HEAPU8.slice(eleje, eleje + m._lossless_eredmeny_hossz()));
    m._lossless_elenged();
    return { allapot, tartalom };
  };
  return {
    dont: (be) => hiv('dont', be),
    oldal: (be, nyelv) => hiv('oldal', be, nyelv === 'en' ? 1 : 0),
    szoveg: (be, nyelv, szines) => hiv('szoveg', be, nyelv === 'en' ? 1 : 0, szines ? 1 : 0),
    tanusitvany: (be) => hiv('tanusitvany', be),
  };
}

module.exports = { betolt };
