// The T–s diagrams of steam-properties and steam-saturation (steam_model.h), drawn from their
// answers with the diagram of app/figures/plots.h.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/figures/plots.h"
#include "thermal/steam_model.h"

namespace engcalc::steam_screen {

namespace {

// The diagram's fixed part (curves, captions, the isobar's label) for a pressure and its
// units, the last few kept: an edit of the temperature alone only moves the state's mark.
class DiagramCache {
 public:
  const TsDiagramBase& For(double p, int64_t temperatureUnit, int64_t energyUnit, const std::string& isobarLabel,
                           double top, const std::vector<TsPoint>& marks) {
    for (Entry& e : entries_) {
      if (!e.base || e.p != p || e.top != top || e.temperatureUnit != temperatureUnit || e.energyUnit != energyUnit ||
          e.isobarLabel != isobarLabel) {
        continue;
      }
      bool shows = true;
      for (const TsPoint& m : marks) shows = shows && e.base->Shows(m);
      if (shows) return *e.base;
    }
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    const TsCurves c = TsCurvesOf(p, top, temperatureUnit, energyUnit);
    const std::string t = "T (" + std::string(kTemperatureUnitTable[temperatureUnit].caption) + ")";
    const std::string s = "s (" + std::string(kEnergyUnitTable[energyUnit].entropy) + ")";
    e.base.emplace(c.liquid, c.vapour, c.isobar, s, t, isobarLabel, marks);
    e.p = p;
    e.top = top;
    e.temperatureUnit = temperatureUnit;
    e.energyUnit = energyUnit;
    e.isobarLabel = isobarLabel;
    return *e.base;
  }

 private:
  struct Entry {
    std::optional<TsDiagramBase> base;
    double p = 0, top = 0;
    int64_t temperatureUnit = 0, energyUnit = 0;
    std::string isobarLabel;
  };
  std::array<Entry, 4> entries_;
  size_t next_ = 0;
};

// The cache of the screen numbered `screen`: each screen has one of its own from its first
// diagram on, while it is one of the last few screens that drew (one screen is open at a time).
DiagramCache& CacheOf(int64_t screen) {
  struct Slot {
    int64_t screen = 0;
    DiagramCache cache;
  };
  static std::array<Slot, 4> slots;
  static size_t next = 0;
  for (Slot& s : slots) {
    if (s.screen == screen) return s.cache;
  }
  Slot& s = slots[next];
  next = (next + 1) % slots.size();
  s.screen = screen;
  s.cache = DiagramCache();
  return s.cache;
}

// A mark's label: its name where it has one, then its temperature and entropy as the answers
// show them (the entropy's unit is the axis's).
std::vector<std::string> MarkLabel(std::string_view name, const std::string& temperature, const std::string& entropy) {
  std::vector<std::string> lines;
  if (!name.empty()) lines.emplace_back(name);
  if (!temperature.empty()) lines.push_back("T " + temperature);
  lines.push_back("s " + entropy.substr(0, entropy.find(' ')));
  return lines;
}

}  // namespace

std::string PropertiesDiagram(const PropertiesAnswers& a, const Units& units, int64_t screen) {
  if (!a.message.empty() || a.phase.empty()) return {};
  const if97::State& state = a.state;
  const TsPoint at = TsPointOf(state.s, state.T, units.temperatureUnit, units.energyUnit);
  const TsDiagramBase& base = CacheOf(screen).For(state.p, units.temperatureUnit, units.energyUnit, a.pressure,
                                                  TsTop(state.p, state.T), {at});
  return base.With({{at, MarkLabel({}, a.temperature, a.entropy)}});
}

std::string SaturationDiagram(const SaturationAnswers& a, const Units& units, int64_t screen) {
  if (!a.message.empty() || a.pressure.empty()) return {};
  const if97::Saturation& sat = a.saturation;
  const TsPoint liquid = TsPointOf(sat.liquid.s, sat.T, units.temperatureUnit, units.energyUnit);
  const TsPoint vapour = TsPointOf(sat.vapour.s, sat.T, units.temperatureUnit, units.energyUnit);
  const TsDiagramBase& base = CacheOf(screen).For(sat.p, units.temperatureUnit, units.energyUnit, a.pressure,
                                                  TsTop(sat.p, sat.T), {liquid, vapour});
  // The temperature they share once, with the liquid.
  return base.With({{liquid, MarkLabel("liquid", a.temperature, a.liquidEntropy)},
                    {vapour, MarkLabel("vapour", {}, a.vapourEntropy)}});
}

}  // namespace engcalc::steam_screen
