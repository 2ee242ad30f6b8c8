// The T–s diagrams of steam-properties and steam-saturation (steam_model.h), drawn from their
// answers with the diagram of app/figures/plots.h.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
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
                           double top, std::span<const TsPoint> marks) {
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
    e.base.emplace(c.liquid, c.vapour, c.isobar, s, t, isobarLabel, std::vector<TsPoint>(marks.begin(), marks.end()));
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
// show them (the entropy's unit is the axis's). Its lines are kept in it: it stays where it is
// made.
class MarkLabel {
 public:
  MarkLabel(std::string_view name, std::string_view temperature, std::string_view entropy) {
    if (!name.empty()) lines_[count_++] = name;
    if (!temperature.empty()) {
      temperature_.reserve(2 + temperature.size());
      temperature_ += "T ";
      temperature_ += temperature;
      lines_[count_++] = temperature_;
    }
    entropy = entropy.substr(0, entropy.find(' '));
    entropy_.reserve(2 + entropy.size());
    entropy_ += "s ";
    entropy_ += entropy;
    lines_[count_++] = entropy_;
  }
  MarkLabel(const MarkLabel&) = delete;
  MarkLabel& operator=(const MarkLabel&) = delete;

  std::span<const std::string_view> Lines() const { return {lines_.data(), count_}; }

 private:
  std::string temperature_, entropy_;
  std::array<std::string_view, 3> lines_;
  size_t count_ = 0;
};

}  // namespace

void PropertiesDiagramInto(const PropertiesAnswers& a, const Units& units, int64_t screen, std::string& diagram) {
  if (!a.message.empty() || a.phase.empty()) {
    diagram.clear();
    return;
  }
  const if97::State& state = a.state;
  const TsPoint at = TsPointOf(state.s, state.T, units.temperatureUnit, units.energyUnit);
  const TsDiagramBase& base = CacheOf(screen).For(state.p, units.temperatureUnit, units.energyUnit, a.pressure,
                                                  TsTop(state.p, state.T), {&at, 1});
  const MarkLabel label({}, a.temperature, a.entropy);
  const TsMark mark{at, label.Lines()};
  base.With({&mark, 1}, diagram);
}

void SaturationDiagramInto(const SaturationAnswers& a, const Units& units, int64_t screen, std::string& diagram) {
  if (!a.message.empty() || a.pressure.empty()) {
    diagram.clear();
    return;
  }
  const if97::Saturation& sat = a.saturation;
  const TsPoint points[] = {TsPointOf(sat.liquid.s, sat.T, units.temperatureUnit, units.energyUnit),
                            TsPointOf(sat.vapour.s, sat.T, units.temperatureUnit, units.energyUnit)};
  const TsDiagramBase& base = CacheOf(screen).For(sat.p, units.temperatureUnit, units.energyUnit, a.pressure,
                                                  TsTop(sat.p, sat.T), points);
  // The temperature they share once, with the liquid.
  const MarkLabel liquid("liquid", a.temperature, a.liquidEntropy), vapour("vapour", {}, a.vapourEntropy);
  const TsMark marks[] = {{points[0], liquid.Lines()}, {points[1], vapour.Lines()}};
  base.With(marks, diagram);
}

std::string PropertiesDiagram(const PropertiesAnswers& a, const Units& units, int64_t screen) {
  std::string diagram;
  PropertiesDiagramInto(a, units, screen, diagram);
  return diagram;
}

std::string SaturationDiagram(const SaturationAnswers& a, const Units& units, int64_t screen) {
  std::string diagram;
  SaturationDiagramInto(a, units, screen, diagram);
  return diagram;
}

}  // namespace engcalc::steam_screen
