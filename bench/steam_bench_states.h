// The steam benchmark's states, the same in the native and the WebAssembly runs and handed to
// the python3-iapws timing: fixed seeded sets of pressures with temperatures or enthalpies.
#pragma once

#include <string_view>
#include <vector>

namespace engcalc::steambench {

struct Input {
  double a, b;  // p (MPa) and T (K), h (kJ/kg) or s (kJ/(kg·K))
};

struct Set {
  std::string_view name;  // "pt/region1", ..., "ph/mixed", "ps/mixed"
  bool fromEnthalpy;      // FromPH
  bool fromEntropy;       // FromPS; FromPT when neither
  std::vector<Input> inputs;
};

inline constexpr int kStatesPerSet = 256;

// From (p, T) in regions 1, 2, 3 and 5; from (p, h) and from (p, s) a quarter each in regions
// 1, 2, 3 and wet steam up to 623.15 K.
const std::vector<Set>& Sets();

// Computes every state of the set with all its properties; returns a sum of them so that no
// work can be left out.
double ComputeAll(const Set& set);

}  // namespace engcalc::steambench
