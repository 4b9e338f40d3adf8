// The design answers the plain way, for checking the real ones: attribute sets as bit masks of at
// most 10 attributes, F+ by the closure of every subset, keys by every subset, the projection onto
// a component as every subset's closure, and the normal forms read off those.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lossless::referencia {

using maszk = std::uint32_t;
using ff_lista = std::vector<std::pair<maszk, maszk>>;

enum class forma { nf1, nf2, nf3, bcnf };

maszk lezar(const ff_lista& f, maszk x);

// The minimal subsets of `r` whose closure holds `r`, ascending as numbers.
std::vector<maszk> kulcsai(const ff_lista& f, maszk r);

// The highest normal form of `r` under the projection of F+ onto it.
forma formaja(const ff_lista& f, maszk r);

// The projection of F+ onto `r`: S -> S+ n r for every subset S of r.
ff_lista vetulete(const ff_lista& f, maszk r);

// Whether the decomposition preserves every dependency of `f`: each follows from the union of the
// components' projections.
bool megorzi(const ff_lista& f, const std::vector<maszk>& semak);

}  // namespace lossless::referencia
