#include "bench/steam_bench_states.h"

#include "steam/if97.h"
#include "tools/if97diff/states.h"

namespace engcalc::steambench {

namespace {

Set FromPT(std::string_view name, int region) {
  if97diff::Random random(20261223 + static_cast<uint64_t>(region));
  Set set{name, false, false, {}};
  for (int i = 0; i < kStatesPerSet; ++i) {
    const if97diff::PT s = if97diff::DrawPT(random, region);
    set.inputs.push_back({s.p, s.T});
  }
  return set;
}

Set FromPHOrPS(bool entropy) {
  if97diff::Random random(entropy ? 20261231 : 20261229);
  Set set{entropy ? "ps/mixed" : "ph/mixed", !entropy, entropy, {}};
  while (static_cast<int>(set.inputs.size()) < kStatesPerSet) {
    const int kind = static_cast<int>(set.inputs.size() % 4);
    std::optional<if97::State> state;
    if (kind == 3) {
      const if97diff::PX s = if97diff::DrawPX(random);
      if (s.p > 16.5 || s.x == 0 || s.x == 1) continue;  // wet steam up to about 623.15 K
      state = if97::FromPX(s.p, s.x);
    } else {
      const if97diff::PT s = if97diff::DrawPT(random, kind + 1);
      state = if97::FromPT(s.p, s.T);
    }
    if (state) set.inputs.push_back({state->p, entropy ? state->s : state->h});
  }
  return set;
}

}  // namespace

const std::vector<Set>& Sets() {
  static const std::vector<Set> sets = {FromPT("pt/region1", 1), FromPT("pt/region2", 2), FromPT("pt/region3", 3),
                                        FromPT("pt/region5", 5),      FromPHOrPS(false),      FromPHOrPS(true)};
  return sets;
}

double ComputeAll(const Set& set) {
  double sum = 0;
  for (const Input& input : set.inputs) {
    const auto state = set.fromEnthalpy  ? if97::FromPH(input.a, input.b)
                       : set.fromEntropy ? if97::FromPS(input.a, input.b)
                                         : if97::FromPT(input.a, input.b);
    if (state) sum += state->T + state->v + state->h + state->s + state->u + (state->phase == if97::Phase::WetSteam ? state->x : state->cp + state->cv + state->w);
  }
  return sum;
}

}  // namespace engcalc::steambench
