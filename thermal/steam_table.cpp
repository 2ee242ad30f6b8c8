// Saturated steam table: a look-up screen. The pressure drop-down selects a row, and every
// frame writes that row's five stored texts. Nothing is parsed or computed; an index outside
// the table writes nothing, so the labels keep what they showed.
#include <string>
#include <vector>

#include "app/main_page.h"
#include "thermal/screens.h"
#include "thermal/tables.h"

namespace engcalc {

namespace {

class SteamTable final : public ScreenController {
 public:
  Dropdown* PressureDropdown = nullptr;
  Label* VaporTempAnswer = nullptr;
  Label* VolumeAnswer = nullptr;
  Label* SencibleAnswer = nullptr;
  Label* LatentAnswer = nullptr;
  Label* TotalAnswer = nullptr;

  void Bind(Binder& b) override {
    b.Widget("PressureDropdown", PressureDropdown);
    b.Widget("VaporTempAnswer", VaporTempAnswer);
    b.Widget("VolumeAnswer", VolumeAnswer);
    b.Widget("SencibleAnswer", SencibleAnswer);
    b.Widget("LatentAnswer", LatentAnswer);
    b.Widget("TotalAnswer", TotalAnswer);
  }

  void Start() override {
    VaporTempAnswer->text = "";
    VolumeAnswer->text = "";
    SencibleAnswer->text = "";
    LatentAnswer->text = "";
    TotalAnswer->text = "";
  }

  bool HasFrameHook() const override { return true; }

  void Frame() override {
    const auto rows = SteamRows();
    const int64_t index = PressureDropdown->value;
    if (index < 0 || index >= static_cast<int64_t>(rows.size())) return;
    const SteamRow& row = rows[static_cast<size_t>(index)];
    VaporTempAnswer->text = Stored(row.temperature);
    VolumeAnswer->text = Stored(row.volume);
    SencibleAnswer->text = Stored(row.sensible);
    LatentAnswer->text = Stored(row.latent);
    TotalAnswer->text = Stored(row.total);
  }
};

ScreenLayout Layout() {
  std::vector<std::string> pressures;
  for (size_t n = 0; n < SteamRows().size(); ++n) {
    pressures.push_back(std::to_string(n) + " kgf/cm² gauge" + (n == 0 ? " (atmospheric)" : ""));
  }
  return {"steam-table",
          "Saturated steam table",
          {Make<SteamTable>, Make<MainPage>},
          {
              HeadingSpec("Saturated steam table"),
              DropdownSpec("PressureDropdown", "Steam pressure (kgf/cm², gauge)", std::move(pressures)),
              LabelSpec("VaporTempAnswer", "Saturation temperature", "°C"),
              LabelSpec("VolumeAnswer", "Specific volume of the steam", "m³/kg"),
              LabelSpec("SencibleAnswer", "Sensible heat (enthalpy of the water)", "kcal/kg"),
              LabelSpec("LatentAnswer", "Latent heat of vaporisation", "kcal/kg"),
              LabelSpec("TotalAnswer", "Total heat (enthalpy of the steam)", "kcal/kg"),
              MenuButtonSpec(),
          }};
}

}  // namespace

const ScreenLayout& SteamTableScreen() {
  static const ScreenLayout layout = Layout();
  return layout;
}

}  // namespace engcalc
