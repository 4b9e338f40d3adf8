// Reading the input file line by line with the tool's own line-end rules, so that the same bytes
// give the same lines on every platform.
//
// A line ends at LF, and a CR directly before that LF belongs to the line end; any other CR is an
// ordinary byte. The first byte 0x1A ends the input exactly as the end of the file does.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

class sor_olvaso {
 public:
  enum class allapot {
    folytatodik,  // a line and its line end were read; the input may go on
    vege,         // the read ran into the end of the input; the line holds what came before it
    hiba,         // the stream failed before the end of the input
  };

  explicit sor_olvaso(std::istream& be);

  // Reads the next line, without its line end, into `sor`.
  allapot olvas(std::string& sor);

  // The same, without a copy: `sor` points into the read buffer (or, for a line that the buffer
  // does not hold whole, into a string kept here) and stays valid until the next call.
  allapot olvas(std::string_view& sor);

 private:
  // Refills the buffer; false at the end of the input or on a failure (the stream then is bad).
  bool tolt();

  std::istream& be_;
  std::vector<char> puffer_;
  std::string darabok_;    // a line that spans refills, put together
  std::size_t eleje_ = 0;  // first unread byte of the buffer
  std::size_t hossz_ = 0;  // bytes held in the buffer
  bool vege_ = false;
};

}  // namespace lossless
