// The steps of the chase that one all-"a" row needs: a proof forest per column (proof-producing
// congruence closure, after Nieuwenhuis and Oliveras).
//
// Every merge of the chase joins two cells of a column; the forest keeps it as an edge between
// them, labelled with the merge. Two cells hold one symbol exactly when a path joins them, and
// the labels on that path are the merges that made it so. A merge in turn needed its two rows to
// agree on the dependency's left side: the paths there explain it, recursively. Each merge is
// taken once; the merges on a path all came before any merge that needed it, so the steps in the
// chase's order replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "certificate/oszlopok.h"
#include "tableau/hajsza.h"

namespace lossless {

// The indices into `naplo`, ascending, of the merges that make row `sor` all "a".
std::vector<std::size_t> lepesek_kivalaszt(const oszlop_kiosztas& k, std::size_t sorok,
                                           const std::vector<osszevonas>& naplo, std::int32_t sor);

}  // namespace lossless
