// The browser's requests on an input in memory; see bongeszo.h.
#include "web/bongeszo.h"

#include <sstream>
#include <string>
#include <utility>

#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "driver/uzenetek.h"
#include "explain/becsles.h"
#include "explain/magyarazat.h"
#include "tableau/tableau.h"

namespace lossless {
namespace {

// A stream buffer over bytes that stay the caller's: the input is read where it lies, not copied.
class olvaso_puffer : public std::streambuf {
 public:
  explicit olvaso_puffer(std::string_view adat) {
    char* eleje = const_cast<char*>(adat.data());
    setg(eleje, eleje, eleje + adat.size());
  }
};

// Reads the input as a run does; false when the request would need more than `memoria` bytes:
// the chase alone for a verdict, the explanation's own estimate for a page, a text or a
// certificate (they chase every row and keep their own copy of the input).
bool beolvas_ha_belefer(std::string_view be, std::size_t memoria, bemenet& adat,
                        const magyarazo_mod* mod = nullptr) {
  olvaso_puffer puffer(be);
  std::istream folyam(&puffer);
  // An in-memory stream cannot fail before its end.
  beolvas(folyam, adat);
  const std::size_t kell =
      mod != nullptr ? magyarazo_memoria(adat, *mod)
                     : hajsza_memoria(adat.semak, fejlec_feltolt(adat.semak), adat.fuggosegek);
  return kell <= memoria;
}

bongeszo_allapot itelet(bool vesztesegmentes) {
  return vesztesegmentes ? bongeszo_allapot::vesztesegmentes
                         : bongeszo_allapot::nem_vesztesegmentes;
}

}  // namespace

bongeszo_eredmeny dont(std::string_view be, std::size_t memoria) {
  bongeszo_eredmeny e;
  {
    bemenet adat;
    if (!beolvas_ha_belefer(be, memoria, adat)) return e;
  }
  olvaso_puffer puffer(be);
  std::istream folyam(&puffer);
  std::ostringstream ki;
  // Within the budget `futtat` refuses nothing, and memory streams neither fail to read nor write.
  futtat(folyam, ki);
  e.tartalom = std::move(ki).str();
  // The verdict is the last line, after a line end of its own.
  const std::string nem = std::string("\r\n") + kNemVesztesegmentes + "\r\n";
  e.allapot = itelet(!std::string_view(e.tartalom).ends_with(nem));
  return e;
}

bongeszo_eredmeny oldalt_ir(std::string_view be, nyelv ny, std::size_t memoria) {
  bongeszo_eredmeny e;
  bemenet adat;
  const magyarazo_mod mod = magyarazo_mod::oldal;
  if (!beolvas_ha_belefer(be, memoria, adat, &mod)) return e;
  const magyarazat m = magyaraz(adat);
  e.allapot = itelet(m.ok.vesztesegmentes);
  e.tartalom = html_oldal(m, ny);
  return e;
}

bongeszo_eredmeny szoveget_ir(std::string_view be, nyelv ny, bool szines, std::size_t memoria) {
  bongeszo_eredmeny e;
  bemenet adat;
  const magyarazo_mod mod = magyarazo_mod::terminal;
  if (!beolvas_ha_belefer(be, memoria, adat, &mod)) return e;
  const magyarazat m = magyaraz(adat);
  e.allapot = itelet(m.ok.vesztesegmentes);
  e.tartalom = szoveges(m, ny, szines);
  return e;
}

bongeszo_eredmeny tanusitvanyt_ir(std::string_view be, std::size_t memoria) {
  bongeszo_eredmeny e;
  bemenet adat;
  const magyarazo_mod mod = magyarazo_mod::tanusitvany;
  if (!beolvas_ha_belefer(be, memoria, adat, &mod)) return e;
  std::ostringstream ki;
  e.allapot = itelet(tanusitvany_ir(adat, ki).vesztesegmentes);
  e.tartalom = std::move(ki).str();
  return e;
}

}  // namespace lossless
