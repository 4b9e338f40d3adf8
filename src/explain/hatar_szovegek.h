// The texts that say what the explanation left out to stay bounded, in both languages; apart
// from the main message table so that they can be read (and changed) together with the bounds.
#pragma once

#include <string>
#include <vector>

#include "explain/szovegek.h"

namespace lossless {

enum class hatar_szoveg {
  lepesek_kimaradtak,  // {1} steps, {2} {3} the passes they belong to
  levezetes_kimaradt,  // {1} steps
  tablak_kimaradtak,   // {1} passes, {2} steps, {3} the passes limit
  sok_munka,           // {1} rows, {2} columns, {3} the work limit in millions of cells
  oldal_kimaradtak,    // {1} steps
  sok_fuggoseg,        // {1} dependencies, {2} the limit
  megorzes_sok,        // {1} dependencies, {2} the limit
  szama_,
};

std::string hatar_szoveget(nyelv ny, hatar_szoveg sz, const std::vector<std::string>& arg = {});

}  // namespace lossless
