// The page's worker: emscripten's loader and the module (LOSSLESS_WASM, base64) come before this
// script in the same source. One request at a time: { sorszam, keres, bemenet, nyelv } in,
// { sorszam, allapot, tartalom } or { sorszam, hiba } out; { kesz } once the module is ready, or
// { betoltes_hiba } when it cannot start.
'use strict';
(function () {
  var bin = atob(LOSSLESS_WASM);
  var wasm = new Uint8Array(bin.length);
  for (var i = 0; i < bin.length; i++) wasm[i] = bin.charCodeAt(i);
  var modul = null;
  var elso = [];
  // A module that threw or aborted (memory exhausted, an internal fault) is not used again: its
  // state may be half changed. The page ends this worker and starts a new one.
  var halott = false;

  function valaszol(u) {
    if (!modul || halott) {
      self.postMessage({ sorszam: u.sorszam, hiba: 'module' });
      return;
    }
    try {
      var be = u.bemenet;
      var mutato = modul._malloc(Math.max(be.length, 1));
      modul.HEAPU8.set(be, mutato);
      var allapot;
      if (u.keres === 'dont') allapot = modul._lossless_dont(mutato, be.length);
      else if (u.keres === 'oldal') allapot = modul._lossless_oldal(mutato, be.length, u.nyelv);
      else if (u.keres === 'tanusitvany') allapot = modul._lossless_tanusitvany(mutato, be.length);
      else allapot = modul._lossless_szoveg(mutato, be.length, u.nyelv, 0);
      modul._free(mutato);
      var eleje = modul._lossless_eredmeny();
      var tartalom = modul.HEAPU8.slice(eleje, eleje + modul._lossless_eredmeny_hossz());
      modul._lossless_elenged();
      self.postMessage({ sorszam: u.sorszam, allapot: allapot, tartalom: tartalom },
                       [tartalom.buffer]);
    } catch (e) {
      halott = true;
      self.postMessage({ sorszam: u.sorszam, hiba: String(e) });
    }
  }

  self.onmessage = function (e) {
    if (modul) valaszol(e.data);
    else elso.push(e.data);
  };
  lossless_modul({ wasmBinary: wasm, onAbort: function () { halott = true; } }).then(function (m) {
    modul = m;
    if (!modul._lossless_kezd()) halott = true;
    self.postMessage({ kesz: true });
    elso.splice(0).forEach(valaszol);
  }, function (e) {
    // The module cannot start here (no WebAssembly, or a policy that forbids compiling it).
    self.postMessage({ betoltes_hiba: String(e) });
  });
})();
