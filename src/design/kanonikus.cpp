// A canonical cover, each removal with the closure that justifies it.
#include "design/tervezes.h"

namespace lossless {

kanonikus kanonikus_fedes(const std::vector<ff>& f) {
  kanonikus k;
  for (const ff& d : f) {
    for (const std::int32_t a : d.jobb.elemek()) {
      halmaz jobb;
      jobb.tesz(static_cast<std::size_t>(a));
      if (d.bal.van(static_cast<std::size_t>(a))) {
        k.lepesek.push_back({eltavolitas_oka::trivialis, d.eredet, d.bal, a, -1, d.bal});
        continue;
      }
      k.fedes.push_back({d.bal, jobb, d.eredet});
    }
  }
  // Extraneous left-side attributes first: a dependency with a shorter left side may make another
  // redundant, never the other way round.
  for (ff& d : k.fedes) {
    for (const std::int32_t c : d.bal.elemek()) {
      halmaz t = d.bal;
      t.vesz(static_cast<std::size_t>(c));
      const halmaz le = lezaras(k.fedes, t);
      if (!d.jobb.resze(le)) continue;
      k.lepesek.push_back(
          {eltavolitas_oka::felesleges, d.eredet, d.bal, d.jobb.elemek().front(), c, le});
      d.bal = t;
    }
  }
  // Redundant ones in input order, each tested against the ones still kept.
  std::vector<char> el(k.fedes.size(), 0);
  std::vector<const ff*> varo;
  const auto lezar_nelkule = [&](std::size_t i, halmaz x) {
    varo.clear();
    for (std::size_t j = 0; j < k.fedes.size(); ++j) {
      if (j != i && !el.at(j)) varo.push_back(&k.fedes.at(j));
    }
    return lezaras_mutatokkal(varo, x);
  };
  std::vector<ff> marad;
  for (std::size_t i = 0; i < k.fedes.size(); ++i) {
    const ff& d = k.fedes.at(i);
    const halmaz le = lezar_nelkule(i, d.bal);
    if (d.jobb.resze(le)) {
      k.lepesek.push_back(
          {eltavolitas_oka::redundans, d.eredet, d.bal, d.jobb.elemek().front(), -1, le});
      el.at(i) = 1;
    } else {
      marad.push_back(d);
    }
  }
  k.fedes = std::move(marad);
  return k;
}

}  // namespace lossless
