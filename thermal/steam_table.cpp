// Saturated steam table: a look-up screen. The pressure drop-down selects a row, and every
// frame writes that row's five stored texts. Nothing is parsed or computed; an index outside
// the table writes nothing, so the labels keep what they showed.
#include <string>
#include <vector>

#include "app/screen.h"
#include "app/screens.h"
#include "thermal/tables.h"

namespace engcalc {

namespace {

class SteamTable final : public Declared<SteamTable> {
 public:
  int64_t pressure = 0;  // the row: the gauge pressure in kgf/cm²
  std::string temperature, volume, sensible, latent, total;

  bool Refresh() {
    const SteamRow* row = TableRow(SteamRows(), pressure);
    if (row == nullptr) return false;
    temperature = Stored(row->temperature);
    volume = Stored(row->volume);
    sensible = Stored(row->sensible);
    latent = Stored(row->latent);
    total = Stored(row->total);
    return true;
  }

  static std::vector<std::string> Pressures() {
    std::vector<std::string> pressures;
    for (size_t n = 0; n < SteamRows().size(); ++n) {
      pressures.push_back(SteamRowPressure(n) + (n == 0 ? " (atmospheric)" : ""));
    }
    return pressures;
  }

  static std::span<const Row<SteamTable>> Rows() {
    static constexpr Row<M> rows[] = {
        Heading("Saturated steam table"),
        D::Choice("PressureDropdown", "Steam pressure (kgf/cm², gauge)", &M::Pressures, &M::pressure),
        D::Text("VaporTempAnswer", "Saturation temperature", &M::temperature, "°C"),
        D::Text("VolumeAnswer", "Specific volume of the steam", &M::volume, "m³/kg"),
        D::Text("SencibleAnswer", "Sensible heat (enthalpy of the water)", &M::sensible, "kcal/kg"),
        D::Text("LatentAnswer", "Latent heat of vaporisation", &M::latent, "kcal/kg"),
        D::Text("TotalAnswer", "Total heat (enthalpy of the steam)", &M::total, "kcal/kg"),
    };
    return rows;
  }
};

}  // namespace

const ScreenLayout& SteamTableScreen() { return ScreenOf<SteamTable>("steam-table", "Saturated steam table"); }

}  // namespace engcalc
