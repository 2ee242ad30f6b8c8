// The last few results of a public function of two doubles, for the calls that repeat: a screen
// recomputed after one input changed asks again for every state whose inputs did not, and a
// state's transport properties ask for the state just found. A result is the function's own
// for the same two inputs (compared bit for bit), so a call answered here gives the same value
// to the last bit. Each thread keeps its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engcalc::if97::detail {

template <class Result, std::size_t N = 4>
class Recent {
 public:
  // compute() is f(a, b); called only when no entry holds (a, b).
  template <class Compute>
  Result Get(double a, double b, Compute compute) {
    const uint64_t ka = Bits(a), kb = Bits(b);
    ++clock_;
    std::size_t oldest = 0;
    for (std::size_t k = 0; k < N; ++k) {
      Entry& e = entries_[k];
      if (e.used != 0 && e.a == ka && e.b == kb) {
        e.used = clock_;
        return e.result;
      }
      if (e.used < entries_[oldest].used) oldest = k;
    }
    Entry& e = entries_[oldest];
    e.result = compute();
    e.a = ka;
    e.b = kb;
    e.used = clock_;
    return e.result;
  }

  // The result kept for (a, b), or none; what is kept does not change.
  const Result* Find(double a, double b) const {
    const uint64_t ka = Bits(a), kb = Bits(b);
    for (const Entry& e : entries_) {
      if (e.used != 0 && e.a == ka && e.b == kb) return &e.result;
    }
    return nullptr;
  }

 private:
  // The bits of `x` (by memcpy: the WebAssembly toolchain's library has no std::bit_cast).
  static uint64_t Bits(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
  }

  struct Entry {
    uint64_t a = 0, b = 0;
    uint64_t used = 0;  // when it was last asked for; 0: empty
    Result result{};
  };
  std::array<Entry, N> entries_{};
  uint64_t clock_ = 0;
};

}  // namespace engcalc::if97::detail
