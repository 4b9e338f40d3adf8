// How a name from the input (or a file name) is shown to a person: its bytes where they are
// printable UTF-8, everything that could hide or reorder text escaped. Kept apart from the
// explanation so that any message of lossless-explain can use it.
#pragma once

#include <cstddef>
#include <string>

namespace lossless {

// A name's bytes where they are valid, printable UTF-8; other bytes and control characters as
// \xNN; format characters (category Cf: bidi embeddings, overrides and isolates, marks,
// zero-width characters, the BOM) and the line and paragraph separators as \uXXXX (\UXXXXXXXX
// above the BMP), so that no name can reorder or hide the text around it. With `legfeljebb`,
// at most that many characters are kept of the escaped text and a cut one ends in "…".
std::string nev_kiir(const std::string& nev, std::size_t legfeljebb = std::string::npos);

}  // namespace lossless
