// The peak memory of each mode of `lossless-explain`, estimated from the input before anything
// large is built, so that an input that cannot fit is refused at once rather than after minutes.
#pragma once

#include <cstddef>

#include "driver/futtatas.h"

namespace lossless {

enum class magyarazo_mod { terminal, oldal, tanusitvany, ellenorzes };

// The bytes that the mode will take at its peak beyond the input already read; saturates.
std::size_t magyarazo_memoria(const bemenet& be, magyarazo_mod mod);

}  // namespace lossless
