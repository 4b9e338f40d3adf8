// The explanation as one self-contained web page: inline CSS and a small script, nothing
// fetched. The steps are kept as compact data (each step's column and symbols) and the script
// draws the tableau of the chosen step on demand (buttons, arrow keys, the step list, #step-N);
// without the script the page shows the initial and the final tableau and the text of every
// step (of the first and last kOldalLepesVeg of a very long chase). Every text from the input is
// HTML-escaped, and every name sits in its own <bdi>, so that no name reorders the text around it.
#include <string>

#include "explain/hatar_szovegek.h"
#include "explain/magyarazat.h"
#include "explain/szovegek.h"
#include "explain/tervezes_szoveg.h"

namespace lossless {
namespace {

// Replaces the five characters that are special in HTML text and quoted attribute values with
// entities, so input text is safe as element content and inside attribute quotes. Every other
// byte, including each byte of a multi-byte UTF-8 sequence, is copied as it is. For example `a<b &
// "c"` becomes `a&lt;b &amp; &quot;c&quot;`.
std::string esc(const std::string& s) {
  std::string ki;
  for (const char c : s) {
    switch (c) {
      case '&':
        ki += "&amp;";
        break;
      case '<':
        ki += "&lt;";
        break;
      case '>':
        ki += "&gt;";
        break;
      case '"':
        ki += "&quot;";
        break;
      case '\'':
        ki += "&#39;";
        break;
      default:
        ki += c;
    }
  }
  return ki;
}

// A text as a JSON string that can stand inside a <script> element: no "<" in it.
std::string json_szoveg(const std::string& s) {
  std::string ki = "\"";
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += c;
    } else if (b < 0x20 || c == '<') {
      static constexpr char kHex[] = "0123456789abcdef";
      ki += "\\u00";
      ki += kHex[b >> 4];
      ki += kHex[b & 15];
    } else {
      ki += c;
    }
  }
  return ki + "\"";
}

// A symbol with its subscripts: a<sub>3</sub>, b<sub>12,3</sub>.
std::string jel_html(const szimbolum& s) {
  // An "a" symbol carries only its column, and a "b" symbol carries its row and then its column.
  // Both are plain integers, so nothing here needs escaping.
  std::string ki = s.a() ? "a<sub>" : "b<sub>";
  if (!s.a()) ki += std::to_string(s.sor) + ",";
  return ki + std::to_string(s.oszlop) + "</sub>";
}

// The page's class names are used here. The header gets igen or nem by verdict, td.a marks an "a"
// cell, td.valtozott marks the cells the shown step changed, and li.aktiv marks the current step.
// Once the script adds "js" to the body, the tables and paragraphs inside the step list are
// hidden, and printing shows them again.
constexpr const char* kStilus = R"CSS(
body{font-family:system-ui,-apple-system,"Segoe UI",sans-serif;margin:1.5rem auto;max-width:72rem;padding:0 1rem;color:#1b1f24;line-height:1.45}
h1{font-size:1.6rem;margin:.2rem 0}h2{font-size:1.2rem;margin-top:1.6rem;border-bottom:1px solid #d0d7de}
header{padding:1rem 1.2rem;border-radius:.5rem;background:#f6f8fa;border:1px solid #d0d7de}
header.igen h1{color:#116329}header.nem h1{color:#a40e26}
table.tablazat{border-collapse:collapse;margin:.5rem 0;font-family:ui-monospace,Menlo,Consolas,monospace}
.tablazat th,.tablazat td{border:1px solid #d0d7de;padding:.2rem .55rem;text-align:left}
.tablazat th{background:#f6f8fa}.tablazat td.a{background:#dafbe1}.tablazat td.valtozott{background:#fff3b0;outline:2px solid #d4a72c}
ol.lepesek li{margin:.25rem 0}ol.lepesek li.aktiv{background:#ddf4ff;border-radius:.3rem}li.kihagyott{list-style:none;font-style:italic}
.nezo{position:sticky;top:0;background:#fff;border:1px solid #d0d7de;border-radius:.5rem;padding:.6rem 1rem;margin:.6rem 0}
.nezo button{font-size:1rem;padding:.2rem .8rem}.kod{font-family:ui-monospace,Menlo,Consolas,monospace}
.js ol.lepesek table,.js ol.lepesek p{display:none}
@media print{.nezo,button{display:none}.js ol.lepesek table{display:table}.js ol.lepesek p{display:block}header{border:0;background:none}a{color:inherit;text-decoration:none}}
)CSS";

// The script replays steps from the initial tableau every time one is shown. Step k costs k times
// the number of rows. Each replayed step turns every cell of its column that equals the old symbol
// into the new one. All navigation goes through location.hash: the buttons and arrow keys only set
// it, and hashchange redraws. A step's text is copied from its own leiras-k element in the list.
// The JSON template, with {1}..{9} filled, is used only when the list left that step out.
constexpr const char* kSzkript = R"JS(
(function () {
  var d = JSON.parse(document.getElementById('adat').textContent);
  var nezo = document.getElementById('nezo');
  var tbody = document.querySelector('#nezo-tabla tbody');
  var hol = document.getElementById('hol');
  var n = d.lepesek.length, most = 0;
  nezo.hidden = false;
  document.body.classList.add('js');
  // A step is [column, old, new, dependency, upper row, lower row, pass]: the old symbol gives
  // way to the new one in the whole column.
  function allapot(k) {
    var t = d.kezdo.map(function (r) { return r.slice(); });
    var uj = {}, sorok = [];
    for (var i = 0; i < k; i++) {
      var l = d.lepesek[i], c = l[0];
      for (var r = 0; r < t.length; r++) {
        if (t[r][c] !== l[1]) continue;
        t[r][c] = l[2];
        if (i === k - 1) { uj[r + ',' + c] = true; sorok.push(r + 1); }
      }
    }
    return { t: t, uj: uj, sorok: sorok };
  }
  function jel_html(s) {
    return s.charAt(0) + '<sub>' + s.slice(1) + '</sub>';
  }
  // The text of a step whose line the list leaves out, from the same words.
  function leiras(k, sorok) {
    var l = d.lepesek[k - 1];
    var ertek = ['', d.fuggosegek[l[3]], String(l[3] + 1), String(l[4] + 1), String(l[5] + 1),
                 d.oszlopok[l[0]], jel_html(l[1]), jel_html(l[2]), sorok.join(', '), String(l[6])];
    return d.szovegek.leiras.replace(/\{(\d)\}/g, function (_, n) { return ertek[n]; });
  }
  function jel(s) {
    var td = document.createElement('td');
    var sub = document.createElement('sub');
    td.textContent = s.charAt(0);
    sub.textContent = s.slice(1);
    td.appendChild(sub);
    if (s.charAt(0) === 'a') td.className = 'a';
    return td;
  }
  function mutat(k) {
    most = Math.max(0, Math.min(n, k));
    var a = allapot(most);
    tbody.textContent = '';
    a.t.forEach(function (sor, r) {
      var tr = document.createElement('tr');
      var th = document.createElement('th');
      th.textContent = String(r + 1);
      tr.appendChild(th);
      sor.forEach(function (s, c) {
        var td = jel(s);
        if (a.uj[r + ',' + c]) td.classList.add('valtozott');
        tr.appendChild(td);
      });
      tbody.appendChild(tr);
    });
    hol.textContent = d.szovegek.lepes.replace('{1}', most).replace('{2}', n);
    var sajat = document.getElementById('leiras-' + most);
    document.getElementById('nezo-leiras').innerHTML =
      sajat ? sajat.innerHTML : leiras(most, a.sorok);
    document.querySelectorAll('ol.lepesek li').forEach(function (li) {
      li.classList.toggle('aktiv', li.id === 'step-' + most);
    });
  }
  function ugrik(k) { location.hash = '#step-' + Math.max(0, Math.min(n, k)); }
  function hashbol() {
    var m = /^#step-(\d+)$/.exec(location.hash);
    mutat(m ? parseInt(m[1], 10) : 0);
  }
  document.getElementById('elozo').addEventListener('click', function () { ugrik(most - 1); });
  document.getElementById('kovetkezo').addEventListener('click', function () { ugrik(most + 1); });
  document.addEventListener('keydown', function (e) {
    if (e.key === 'ArrowLeft') { ugrik(most - 1); e.preventDefault(); }
    if (e.key === 'ArrowRight') { ugrik(most + 1); e.preventDefault(); }
  });
  window.addEventListener('hashchange', hashbol);
  hashbol();
  // A deep link opens with the viewer in sight rather than the step's line in the list.
  if (location.hash) window.addEventListener('load', function () { nezo.scrollIntoView(); });
})();
)JS";

// Builds the whole page by appending to ki_. Calling fut a second time would append a second page,
// so each lap serves one call.
class lap {
 public:
  lap(const magyarazat& m, nyelv ny) : m_(m), ny_(ny) {}

  // Sections are written in a fixed order: head, verdict header, input, dependency preservation,
  // planning, and finally the chase. The chase is written only when the explanation went step by
  // step and there is an initial tableau to show.
  std::string fut() {
    ki_ += "<!DOCTYPE html>\n<html lang=\"";
    ki_ += ny_ == nyelv::hu ? "hu" : "en";
    ki_ +=
        "\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    ki_ += esc(t(szoveg::oldal_cim) + " " + itelet());
    ki_ += "</title>\n<style>";
    ki_ += kStilus;
    ki_ += "</style>\n</head>\n<body>\n";
    fejlec();
    bemenet();
    megorzes_resz();
    ki_ += tervezes_html(m_, ny_, esc);
    if (lepesenkent(m_) && !m_.kezdo.empty()) hajsza();
    ki_ += "</body>\n</html>\n";
    return ki_;
  }

 private:
  std::string t(szoveg sz, const std::vector<std::string>& arg = {}) const {
    return szoveget(ny_, sz, arg);
  }
  std::string itelet() const {
    return t(m_.ok.vesztesegmentes ? szoveg::vesztesegmentes : szoveg::nem_vesztesegmentes);
  }
  // A name in its own <bdi>; shortened to kNevSzelesseg outside the input's list.
  static std::string bdi(const std::string& nev, std::size_t legfeljebb = kNevSzelesseg) {
    return "<bdi>" + esc(nev_kiir(nev, legfeljebb)) + "</bdi>";
  }
  // Names are joined with a bare comma, matching how dependencies are written in the input.
  static std::string nevsor(const std::vector<std::string>& nevek, std::size_t legfeljebb) {
    std::string s;
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      if (i) s += ',';
      s += bdi(nevek.at(i), legfeljebb);
    }
    return s;
  }
  std::string nev(std::size_t c) const { return bdi(m_.oszlopok.at(c)); }
  // The result is already HTML ("-&gt;" and <bdi> elements), so callers must splice it in after
  // escaping, never pass it through esc.
  std::string fuggoseg(std::size_t d, std::size_t legfeljebb = kNevSzelesseg) const {
    const auto& f = m_.be.fuggosegek.at(d);
    return "<span class=\"kod\">" + nevsor(f.bal, legfeljebb) + "-&gt;" +
           nevsor(f.jobb, legfeljebb) + "</span>";
  }

  // With an empty tableau only the header row is written. The viewer uses this: its table gets an
  // id so the script can find it and fill the tbody.
  void tabla(const nyom_tablazat& tab, const char* id = nullptr) {
    ki_ += "<table class=\"tablazat\"";
    if (id != nullptr) ki_ += std::string(" id=\"") + id + "\"";
    ki_ += "><thead><tr><th>" + esc(t(szoveg::sor_fejlec)) + "</th>";
    for (std::size_t c = 0; c < m_.oszlopok.size(); ++c) ki_ += "<th>" + nev(c) + "</th>";
    ki_ += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < tab.size(); ++r) {
      ki_ += "<tr><th>" + std::to_string(r + 1) + "</th>";
      for (const szimbolum& x : tab.at(r)) {
        ki_ += x.a() ? "<td class=\"a\">" : "<td>";
        ki_ += jel_html(x);
        ki_ += "</td>";
      }
      ki_ += "</tr>";
    }
    ki_ += "</tbody></table>\n";
  }

  // Writes one of three cases: no schemas at all, a lossless verdict with its list of merges, or a
  // lossy verdict with the cells that never became "a".
  void fejlec() {
    ki_ += std::string("<header class=\"") + (m_.ok.vesztesegmentes ? "igen" : "nem") + "\">\n";
    ki_ += "<h1>" + esc(t(szoveg::itelet, {itelet()})) + "</h1>\n";
    const levezetes& ok = m_.ok;
    if (!lepesenkent(m_)) ki_ += "<p>" + esc(kimaradt(m_, ny_)) + "</p>\n";
    if (m_.be.semak.empty()) {
      ki_ += "<p>" + esc(t(szoveg::nincs_sema)) + "</p>\n</header>\n";
      return;
    }
    if (ok.vesztesegmentes) {
      ki_ += "<p>" +
             esc(t(szoveg::mind_a,
                   {std::to_string(ok.mind_a_sor + 1), std::to_string(ok.lepesek.size()),
                    std::to_string(ok.osszevonasok)})) +
             "</p>\n<ol>\n";
      const std::size_t n = ok.lepesek.size();
      // When the case is beyond the limit, at most 10 merges are listed, all of them numbered in
      // order. Within the limit, all n merges are listed, but the middle is cut once n exceeds 2 *
      // kLepesVeg.
      const std::size_t db = m_.kicsi ? n : std::min<std::size_t>(n, 10);
      // Within the limit, a long derivation keeps its first and last kLepesVeg steps.
      const bool mind = !m_.kicsi || n <= 2 * kLepesVeg;
      for (std::size_t i = 0; i < db; ++i) {
        // For example, with kLepesVeg = 3 and n = 10: items 1–3 print, then a line says 4 were
        // left out. i then jumps to 7, and items 8–10 print with value attributes 8, 9 and 10 so
        // their numbers stay true.
        if (!mind && i == kLepesVeg) {
          ki_ += "<li class=\"kihagyott\">" +
                 esc(hatar_szoveget(ny_, hatar_szoveg::levezetes_kimaradt,
                                    {std::to_string(n - 2 * kLepesVeg)})
                         .substr(2)) +
                 "</li>\n";
          i = n - kLepesVeg;
        }
        const osszevonas& l = ok.lepesek.at(i);
        const auto d = static_cast<std::size_t>(l.fuggoseg);
        // "\x01" and "\x02" hold the places of the dependency and the column name. The sentence is
        // escaped first and the ready HTML is spliced in afterwards, so nothing is escaped twice.
        // The empty first argument leaves leading spaces or dots, which are skipped. If the
        // template lost a placeholder, find would return npos and replace would throw
        // std::out_of_range.
        std::string s =
            t(szoveg::lepes_szoval, {"", std::to_string(l.egyik + 1), std::to_string(l.masik + 1),
                                     "\x01", std::to_string(d + 1), "\x02"});
        s = esc(s.substr(s.find_first_not_of(" .")));
        s.replace(s.find('\x01'), 1, fuggoseg(d));
        s.replace(s.find('\x02'), 1, nev(static_cast<std::size_t>(l.oszlop)));
        ki_ += (mind ? std::string("<li>") : "<li value=\"" + std::to_string(i + 1) + "\">") + s +
               "</li>\n";
      }
      ki_ += "</ol>\n</header>\n";
      return;
    }
    ki_ += "<p>" + esc(t(szoveg::ellenpelda)) + "</p>\n";
    // Beyond the limit, hianyzo_a is never filled. Only the total count of missing header cells,
    // taken from the sparse final tableau, is available.
    if (!m_.kicsi) {
      ki_ += "<p>" +
             esc(t(szoveg::hianyzo_osszeg,
                   {std::to_string(m_.be.semak.size()), std::to_string(m_.hianyzo_db)})) +
             "</p>\n";
    } else {
      ki_ += "<ul>\n";
      for (std::size_t r = 0; r < m_.hianyzo_a.size(); ++r) {
        std::string nevek;
        for (const std::size_t c : m_.hianyzo_a.at(r)) {
          if (!nevek.empty()) nevek += ", ";
          nevek += nev(c);
        }
        // Uses the same placeholder trick as the merge list: the sentence is escaped, then the
        // already escaped names are put in.
        std::string s = t(szoveg::sor_hianyzik, {std::to_string(r + 1), "\x01"});
        s = esc(s.substr(s.find_first_not_of(' ')));
        s.replace(s.find('\x01'), 1, nevek);
        ki_ += "<li>" + s + "</li>\n";
      }
      ki_ += "</ul>\n";
    }
    // The final tableau appears in the header only when a chase actually ran at least one pass.
    if (lepesenkent(m_) && m_.menetek > 0) tabla(m_.vegso);
    ki_ += "</header>\n";
  }

  // Names go in as placeholders so that the sentence is escaped once and the names once.
  void megorzes_resz() {
    std::vector<std::string> nevek;
    const std::vector<std::string> sorok = megorzes_sorai(
        m_, ny_, [&](std::size_t c) { return jelolo(nevek, nev(c)); },
        [&](std::size_t d) { return jelolo(nevek, fuggoseg(d)); });
    // Each line is escaped, then jelolok_kitolt puts back the HTML pieces collected in nevek.
    const auto kitolt = [&](const std::string& s) { return jelolok_kitolt(esc(s), nevek); };
    ki_ += "<section id=\"megorzes\">\n<h2>" + kitolt(sorok.front()) + "</h2>\n<ol>\n";
    // The first line becomes the heading, the last becomes a closing paragraph, and those between
    // become list items. When megorzes_sorai returns early, it gives just a title and one message.
    // The loop then writes an empty list, and the message goes into the paragraph.
    for (std::size_t i = 1; i + 1 < sorok.size(); ++i) {
      std::string s = sorok.at(i);
      s = s.substr(s.find_first_not_of(' '));
      s = s.substr(s.find(". ") + 2);  // the list numbers it
      ki_ += "<li>" + kitolt(s) + "</li>\n";
    }
    ki_ += "</ol>\n";
    if (sorok.size() >= 2) ki_ += "<p>" + kitolt(sorok.back()) + "</p>\n";
    ki_ += "</section>\n";
  }

  // Names here are passed with npos, so the input's own list shows them in full. Each item ends
  // with a reference to its line in the input.
  void bemenet() {
    ki_ += "<section id=\"bemenet\">\n<h2>" + esc(t(szoveg::bemenet_cim)) + "</h2>\n";
    ki_ += "<h3>" + esc(t(szoveg::semak_cim)) + "</h3>\n<ol>\n";
    for (std::size_t i = 0; i < m_.be.semak.size(); ++i) {
      ki_ += "<li><span class=\"kod\">" + nevsor(m_.be.semak.at(i), std::string::npos) +
             "</span> " + esc(t(szoveg::sor_hivatkozas, {std::to_string(m_.be.sema_sorok.at(i))})) +
             "</li>\n";
    }
    ki_ += "</ol>\n<h3>" + esc(t(szoveg::fuggosegek_cim)) + "</h3>\n<ol>\n";
    for (std::size_t d = 0; d < m_.be.fuggosegek.size(); ++d) {
      ki_ += "<li>" + fuggoseg(d, std::string::npos) + " " +
             esc(t(szoveg::sor_hivatkozas, {std::to_string(m_.be.fuggoseg_sorok.at(d))})) +
             "</li>\n";
    }
    ki_ += "</ol>\n";
    // Columns after m.fejlec are the ones magyaraz appended from the dependencies' names, after
    // the columns made from the schemas.
    if (m_.oszlopok.size() > m_.fejlec) {
      std::string nevek;
      for (std::size_t c = m_.fejlec; c < m_.oszlopok.size(); ++c) {
        // The comma goes before every name except the one at m.fejlec, which is the first.
        if (c > m_.fejlec) nevek += ", ";
        nevek += bdi(m_.oszlopok.at(c), std::string::npos);
      }
      std::string s = esc(t(szoveg::kulso_oszlopok, {"\x01"}));
      s.replace(s.find('\x01'), 1, nevek);
      ki_ += "<p>" + s + "</p>\n";
    }
    ki_ += "</section>\n";
  }

  std::string leiras(const valtozas& x) const {
    // "\x01".."\x05" mark the dependency, column, old symbol, new symbol and the list of changed
    // rows. These are filled with HTML after the rest of the sentence has been escaped.
    std::string s =
        t(szoveg::valtozas, {"\x01", std::to_string(x.fuggoseg + 1), std::to_string(x.felso + 1),
                             std::to_string(x.also + 1), "\x02", "\x03", "\x04", "\x05"});
    s = esc(s.substr(s.find_first_not_of(' ')));
    std::string sorok;
    for (std::size_t i = 0; i < x.sorok.size(); ++i) {
      if (i) sorok += ", ";
      sorok += std::to_string(x.sorok.at(i) + 1);
    }
    s.replace(s.find('\x01'), 1, fuggoseg(x.fuggoseg));
    s.replace(s.find('\x02'), 1, nev(x.oszlop));
    s.replace(s.find('\x03'), 1, jel_html(x.regi));
    s.replace(s.find('\x04'), 1, jel_html(x.uj));
    s.replace(s.find('\x05'), 1, sorok);
    return t(szoveg::menet, {std::to_string(x.menet)}) + ": " + s;
  }

  // The step list starts at 0: item step-0 holds the initial tableau. Each step k has the id
  // step-k and a link with the id leiras-k. The script navigates to those ids and copies the
  // link's HTML into the viewer.
  void hajsza() {
    const std::vector<valtozas>& v = m_.valtozasok;
    const std::size_t n = v.size();
    ki_ += "<section id=\"hajsza\">\n<h2>" + esc(t(szoveg::lepesek_cim)) + "</h2>\n";
    // The viewer, shown and filled by the script.
    ki_ +=
        "<div id=\"nezo\" class=\"nezo\" hidden>\n<div class=\"gombok\"><button id=\"elozo\" "
        "type=\"button\">" +
        esc(t(szoveg::elozo)) +
        "</button> <span id=\"hol\"></span> "
        "<button id=\"kovetkezo\" type=\"button\">" +
        esc(t(szoveg::kovetkezo)) + "</button></div>\n<p id=\"nezo-leiras\"></p>\n";
    tabla({}, "nezo-tabla");
    ki_ += "</div>\n";
    // The text of every step (of the first and last kOldalLepesVeg of a very long chase), with
    // the initial tableau before them and the final one after them: all of it without the script.
    ki_ +=
        "<ol class=\"lepesek\" start=\"0\">\n<li id=\"step-0\"><a href=\"#step-0\" "
        "id=\"leiras-0\">" +
        esc(t(szoveg::kezdo_lepes)) + "</a>";
    tabla(m_.kezdo);
    ki_ += "</li>\n";
    // Uses the same cut as the header's merge list, bounded by kOldalLepesVeg. Only items after
    // the gap carry a value attribute, because before the gap the list's own numbering from 0
    // already matches.
    const bool mind = n <= 2 * kOldalLepesVeg;
    for (std::size_t i = 0; i < n; ++i) {
      if (!mind && i == kOldalLepesVeg) {
        ki_ += "<li class=\"kihagyott\">" +
               esc(hatar_szoveget(ny_, hatar_szoveg::oldal_kimaradtak,
                                  {std::to_string(n - 2 * kOldalLepesVeg)})) +
               "</li>\n";
        i = n - kOldalLepesVeg;
      }
      const std::string k = std::to_string(i + 1);
      ki_ += R"(<li id="step-)";
      ki_ += k;
      if (!mind && i >= kOldalLepesVeg) {
        ki_ += R"(" value=")";
        ki_ += k;
      }
      ki_ += R"("><a href="#step-)";
      ki_ += k;
      ki_ += R"(" id="leiras-)";
      ki_ += k;
      ki_ += R"(">)";
      ki_ += leiras(v.at(i));
      ki_ += "</a>";
      // The final tableau goes inside the last step's item. Without the script, it is therefore
      // visible right after the last change.
      if (i + 1 == n) {
        ki_ += "<p>" + esc(t(szoveg::vegso_tablazat)) + "</p>";
        tabla(m_.vegso);
      }
      ki_ += "</li>\n";
    }
    ki_ += "</ol>\n<p>" + esc(t(szoveg::nincs_valtozas).substr(2)) + "</p>\n</section>\n";
    adat();
  }

  // The steps for the viewer, as JSON: each step's column, old and new symbol, dependency, rows
  // and pass; the names and the words it needs for a step whose text the list leaves out.
  void adat() {
    // Writes symbols as short JSON strings, for example "a3" or "b12,3". These contain no
    // character that JSON needs escaped.
    const auto jel = [](const szimbolum& s) {
      std::string j(1, '"');
      j += szimbolum_kiir(s);
      j += '"';
      return j;
    };
    ki_ += R"(<script type="application/json" id="adat">{"kezdo":[)";
    for (std::size_t r = 0; r < m_.kezdo.size(); ++r) {
      ki_ += r ? ",[" : "[";
      for (std::size_t c = 0; c < m_.kezdo.at(r).size(); ++c) {
        if (c) ki_ += ',';
        ki_ += jel(m_.kezdo.at(r).at(c));
      }
      ki_ += "]";
    }
    ki_ += "],\n\"lepesek\":[";
    for (std::size_t i = 0; i < m_.valtozasok.size(); ++i) {
      const valtozas& x = m_.valtozasok.at(i);
      // A line break is added after every 16 steps to keep lines of the page bounded.
      if (i) ki_ += i % 16 ? "," : ",\n";
      ki_ += '[';
      // This field order is what the script reads as l[0]..l[6]. The trailing comma left by the
      // loop is overwritten with the closing bracket.
      for (const std::string& e :
           {std::to_string(x.oszlop), jel(x.regi), jel(x.uj), std::to_string(x.fuggoseg),
            std::to_string(x.felso), std::to_string(x.also), std::to_string(x.menet)}) {
        ki_ += e;
        ki_ += ',';
      }
      ki_.back() = ']';
    }
    ki_ += "],\n\"fuggosegek\":[";
    // Only the dependencies and columns that a step names: the rest the viewer never shows.
    std::vector<char> kell_f(m_.be.fuggosegek.size(), 0);
    std::vector<char> kell_o(m_.oszlopok.size(), 0);
    // Entries stay 0 unless the step list was cut. When every step has its own item, the script
    // never falls back to the template, so no names are needed. The arrays keep one entry per
    // dependency and column either way, so l[3] and l[0] index them directly.
    if (m_.valtozasok.size() > 2 * kOldalLepesVeg) {
      for (const valtozas& x : m_.valtozasok) {
        kell_f.at(x.fuggoseg) = 1;
        kell_o.at(x.oszlop) = 1;
      }
    }
    for (std::size_t d = 0; d < kell_f.size(); ++d) {
      if (d) ki_ += ',';
      ki_ += kell_f.at(d) ? json_szoveg(fuggoseg(d)) : "0";
    }
    ki_ += "],\n\"oszlopok\":[";
    for (std::size_t c = 0; c < kell_o.size(); ++c) {
      if (c) ki_ += ',';
      ki_ += kell_o.at(c) ? json_szoveg(nev(c)) : "0";
    }
    // {1} and {2} pass through esc unchanged, because braces and digits are not special in HTML.
    // The script fills them with the current step and the step count.
    const std::string lepes = t(szoveg::lepes_n, {"{1}", "{2}"});
    std::string minta =
        t(szoveg::valtozas, {"{1}", "{2}", "{3}", "{4}", "{5}", "{6}", "{7}", "{8}"});
    minta = t(szoveg::menet, {"{9}"}) + ": " + esc(minta.substr(minta.find_first_not_of(' ')));
    ki_ += R"(],"szovegek":{"lepes":)";
    ki_ += json_szoveg(esc(lepes));
    ki_ += R"(,"leiras":)";
    ki_ += json_szoveg(minta);
    // The data element comes before the code, so getElementById('adat') already finds it when the
    // script runs.
    ki_ += "}}</script>\n<script>";
    ki_ += kSzkript;
    ki_ += "</script>\n";
  }

  const magyarazat& m_;
  nyelv ny_;
  std::string ki_;
};

}  // namespace

// Builds a fresh lap for each call, so every page starts from an empty buffer.
std::string html_oldal(const magyarazat& m, nyelv ny) { return lap(m, ny).fut(); }

}  // namespace lossless
