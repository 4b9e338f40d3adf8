// Writing the certificate's design lines from the design answers, claiming no form that the
// checker could not decide.
#include "certificate/megorzes.h"
#include "certificate/tervezes_tanu.h"
#include "design/tervezes.h"

namespace lossless {
namespace {

void lista(std::ostream& ki, const halmaz& h) {
  ki << '[';
  const std::vector<std::int32_t> e = h.elemek();
  for (std::size_t i = 0; i < e.size(); ++i) ki << (i ? "," : "") << e.at(i) + 1;
  ki << ']';
}

}  // namespace

void tervezes_sorok_ir(std::ostream& ki, const oszlop_kiosztas& k) {
  terv_adat a;
  if (!tervezes_sorok_jarnak(k) || !terv_adat_keszit(k, a)) return;
  const tervezes t = tervez(a);
  for (const halmaz& x : t.kulcsok.kulcsok) {
    ki << R"({"key":)";
    lista(ki, x);
    ki << "}\n";
  }
  ki << R"({"keys_complete":)" << (t.kulcsok.tobb_van ? "false" : "true") << "}\n";
  // A form the checker cannot decide within its limit is not claimed: the line says undecided.
  const std::vector<char> ellenorizheto = formak_ellenorizhetok(k);
  for (std::size_t i = 0; i < t.komponensek.size(); ++i) {
    const komponens_elemzes& e = t.komponensek.at(i);
    const bool allit = ellenorizheto.at(i) != 0;
    ki << R"({"component":)" << i + 1 << R"(,"form":")"
       << forma_nev(allit ? e.forma : normal_forma::eldontetlen) << '"';
    if (e.van_tanu && allit) {
      ki << R"(,"fails":")" << forma_nev(e.tanu.elbukott) << R"(","lhs":)";
      lista(ki, e.tanu.bal);
      ki << R"(,"rhs":)" << e.tanu.jobb + 1;
      if (e.tanu.elbukott == normal_forma::nf2) {
        ki << R"(,"key":)";
        lista(ki, e.tanu.kulcs);
      }
    }
    ki << "}\n";
  }
}

}  // namespace lossless
