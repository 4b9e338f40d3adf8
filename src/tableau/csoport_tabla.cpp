#include "tableau/csoport_tabla.h"

#include <utility>

namespace lossless {

void csoport_tabla::beszur(std::uint64_t hash, std::int32_t fuggoseg, std::int32_t sor) {
  if (2 * (db_ + 1) > tabla_.size()) novel();
  auto i = hely(hash, fuggoseg);
  while (!ures(i)) {
    ++probak_;
    i = (i + 1) & maszk();
  }
  tabla_.at(i) = bejegyzes{hash, fuggoseg, sor};
  ++db_;
}

void csoport_tabla::kivesz(std::size_t i) {
  // Moves back every later entry of the probe run that may sit in the freed slot.
  for (std::size_t j = (i + 1) & maszk(); !ures(j); j = (j + 1) & maszk()) {
    ++probak_;
    const auto otthon = hely(tabla_.at(j).hash, tabla_.at(j).fuggoseg);
    // Slot j's entry may move to i unless its home lies cyclically in (i, j].
    const bool maradhat = i <= j ? (i < otthon && otthon <= j) : (i < otthon || otthon <= j);
    if (!maradhat) {
      tabla_.at(i) = tabla_.at(j);
      i = j;
    }
  }
  tabla_.at(i) = bejegyzes{};
  --db_;
}

void csoport_tabla::novel() {
  std::vector<bejegyzes> regi(tabla_.size() * 2);
  std::swap(regi, tabla_);
  db_ = 0;
  for (const bejegyzes& b : regi) {
    if (b.fuggoseg != kNincs) beszur(b.hash, b.fuggoseg, b.sor);
  }
}

}  // namespace lossless
