// What the number texts (core/number_text.cpp) and the figures' coordinates share to round and
// write their digits: a float's or double's exact binary value, unsigned integers of a fixed
// number of 32-bit limbs (results that do not fit wrap; callers size the limbs so that none
// overflows), and the writing of six digits.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace engcalc {

// |x| = mantissa * 2^exp2 exactly.
struct BinaryValue {
  uint64_t mantissa;
  int exp2;
};

// The binary value of a finite float or double.
template <class F>
BinaryValue Decompose(F x) {
  static_assert(std::is_same_v<F, float> || std::is_same_v<F, double>);
  using Bits = std::conditional_t<sizeof(F) == 8, uint64_t, uint32_t>;
  constexpr int kFraction = std::numeric_limits<F>::digits - 1;  // 23, 52
  constexpr int kExponentBits = static_cast<int>(sizeof(F)) * 8 - 1 - kFraction;
  constexpr int kBias = (1 << (kExponentBits - 1)) - 1 + kFraction;  // 150, 1075
  Bits bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> kFraction) & ((Bits{1} << kExponentBits) - 1));
  const uint64_t fraction = bits & ((Bits{1} << kFraction) - 1);
  if (biased == 0) return {fraction, 1 - kBias};
  return {fraction | (uint64_t{1} << kFraction), biased - kBias};
}

template <int Limbs>
class BigUnsigned {
 public:
  static constexpr int kLimbs = Limbs;
  static_assert(kLimbs >= 2);

  explicit BigUnsigned(uint64_t v) {
    limb_[0] = static_cast<uint32_t>(v);
    limb_[1] = static_cast<uint32_t>(v >> 32);
  }

  void MulSmall(uint32_t m) {
    uint64_t carry = 0;
    for (uint32_t& l : limb_) {
      const uint64_t p = uint64_t{l} * m + carry;
      l = static_cast<uint32_t>(p);
      carry = p >> 32;
    }
  }
  // Times 10^k, k >= 0.
  void MulPow10(int k) {
    for (; k >= 9; k -= 9) MulSmall(1000000000u);
    static constexpr uint32_t kSmall[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (k > 0) MulSmall(kSmall[k]);
  }
  // Times 2^bits, 0 <= bits < 32 * kLimbs.
  void ShiftLeft(int bits) {
    const int words = bits / 32;
    const int rest = bits % 32;
    for (int i = kLimbs - 1; i >= 0; --i) {
      uint64_t v = i - words >= 0 ? uint64_t{limb_[i - words]} << rest : 0;
      if (rest != 0 && i - words - 1 >= 0) v |= limb_[i - words - 1] >> (32 - rest);
      limb_[i] = static_cast<uint32_t>(v);
    }
  }
  BigUnsigned Shifted(int bits) const {
    BigUnsigned out = *this;
    out.ShiftLeft(bits);
    return out;
  }
  // Minus b, b not above this.
  void Subtract(const BigUnsigned& b) {
    uint64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
      const uint64_t d = uint64_t{limb_[i]} - b.limb_[i] - borrow;
      limb_[i] = static_cast<uint32_t>(d);
      borrow = (d >> 32) & 1;
    }
  }
  friend int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::array<uint32_t, kLimbs> limb_{};
};

// Writes n (below 1000000) as six digits at `out`, leading zeros included: two at a time, from
// a table.
inline void WriteSixDigits(uint32_t n, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::memcpy(out, kPairs + 2 * (n / 10000), 2);
  std::memcpy(out + 2, kPairs + 2 * (n / 100 % 100), 2);
  std::memcpy(out + 4, kPairs + 2 * (n % 100), 2);
}

}  // namespace engcalc
