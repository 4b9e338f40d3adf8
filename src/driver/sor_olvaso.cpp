#include "driver/sor_olvaso.h"

#include <algorithm>
#include <cstring>

namespace lossless {
namespace {
constexpr std::size_t kPufferMeret = std::size_t{1} << 16;
constexpr char kFajlVege = '\x1A';
}  // namespace

sor_olvaso::sor_olvaso(std::istream& be) : be_(be), puffer_(kPufferMeret) {}

// Takes only bytes that the stream already holds, after peek() has made it fetch some: a read
// that failed halfway would not say how many bytes it had taken, and whole lines would be lost.
bool sor_olvaso::tolt() {
  eleje_ = 0;
  hossz_ = 0;
  if (std::istream::traits_type::eq_int_type(be_.peek(), std::istream::traits_type::eof())) {
    vege_ = true;
    return false;
  }
  // At least the byte that peek() saw, even from a stream that keeps no buffer.
  const std::streamsize van = std::clamp(be_.rdbuf()->in_avail(), std::streamsize{1},
                                         static_cast<std::streamsize>(puffer_.size()));
  be_.read(puffer_.data(), van);
  hossz_ = static_cast<std::size_t>(be_.gcount());
  if (hossz_ == 0) {
    vege_ = true;
    return false;
  }
  return true;
}

sor_olvaso::allapot sor_olvaso::olvas(std::string& sor) {
  std::string_view nezet;
  const allapot all = olvas(nezet);
  sor.assign(nezet.data(), nezet.size());
  return all;
}

sor_olvaso::allapot sor_olvaso::olvas(std::string_view& sor) {
  // A line that lies whole in the buffer is handed out where it is; only one that spans a refill
  // is copied, once, into `darabok_`.
  darabok_.clear();
  bool darabolt = false;
  sor = std::string_view();
  for (;;) {
    if (eleje_ == hossz_) {
      if (darabolt) sor = darabok_;
      if (vege_) return allapot::vege;
      if (!tolt()) return be_.bad() ? allapot::hiba : allapot::vege;
    }
    const char* p = puffer_.data() + eleje_;
    const std::size_t maradt = hossz_ - eleje_;
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', maradt));
    const std::size_t darab = lf != nullptr ? static_cast<std::size_t>(lf - p) : maradt;
    if (const auto* sub = static_cast<const char*>(std::memchr(p, kFajlVege, darab))) {
      sor = std::string_view(p, static_cast<std::size_t>(sub - p));
      if (darabolt) sor = darabok_.append(sor);
      eleje_ = hossz_;
      vege_ = true;  // nothing after 0x1A is read, so the buffer is not refilled under `sor`
      return allapot::vege;
    }
    if (lf != nullptr) {
      sor = std::string_view(p, darab);
      if (darabolt) sor = darabok_.append(sor);
      eleje_ += darab + 1;
      if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
      return allapot::folytatodik;
    }
    darabok_.append(p, maradt);
    darabolt = true;
    eleje_ = hossz_;
  }
}

}  // namespace lossless
