// Fuel heating values: a look-up screen. The fuel drop-down selects a row, and every frame
// writes its higher and lower heating values, their oil equivalents and the unit (into both
// unit labels). Nothing is parsed or computed; an index outside the table writes nothing.
#include <string>
#include <vector>

#include "app/main_page.h"
#include "thermal/screens.h"
#include "thermal/tables.h"

namespace engcalc {

namespace {

class HeatingValue final : public ScreenController {
 public:
  Dropdown* FuelDropdown = nullptr;
  Label* HVAnswer = nullptr;
  Label* LVAnswer = nullptr;
  Label* TOEAnswer = nullptr;
  Label* LTOEAnswer = nullptr;
  Label* HVUnit = nullptr;
  Label* LVUnit = nullptr;

  void Bind(Binder& b) override {
    b.Widget("FuelDropdown", FuelDropdown);
    b.Widget("HVAnswer", HVAnswer);
    b.Widget("LVAnswer", LVAnswer);
    b.Widget("TOEAnswer", TOEAnswer);
    b.Widget("LTOEAnswer", LTOEAnswer);
    b.Widget("HVUnit", HVUnit);
    b.Widget("LVUnit", LVUnit);
  }

  void Start() override {
    HVAnswer->text = "";
    LVAnswer->text = "";
    TOEAnswer->text = "";
    LTOEAnswer->text = "";
    HVUnit->text = "";
    LVUnit->text = "";
  }

  bool HasFrameHook() const override { return true; }

  void Frame() override {
    const auto rows = FuelRows();
    const int64_t index = FuelDropdown->value;
    if (index < 0 || index >= static_cast<int64_t>(rows.size())) return;
    const FuelRow& row = rows[static_cast<size_t>(index)];
    // Whole numbers and "-" carry no point, so only the oil equivalents change with the format.
    HVAnswer->text = Stored(row.higher);
    LVAnswer->text = Stored(row.lower);
    TOEAnswer->text = Stored(row.higherToe);
    LTOEAnswer->text = Stored(row.lowerToe);
    HVUnit->text = row.unit;
    LVUnit->text = row.unit;
  }
};

ScreenLayout Layout() {
  std::vector<std::string> fuels;
  for (const FuelRow& row : FuelRows()) fuels.emplace_back(row.name);
  return {"heating-values",
          "Fuel heating values",
          {Make<HeatingValue>, Make<MainPage>},
          {
              HeadingSpec("Fuel heating values"),
              DropdownSpec("FuelDropdown", "Fuel or energy form", std::move(fuels)),
              LabelSpec("HVAnswer", "Higher (gross) heating value"),
              LabelSpec("HVUnit", "Unit of the higher heating value"),
              LabelSpec("LVAnswer", "Lower (net) heating value"),
              LabelSpec("LVUnit", "Unit of the lower heating value"),
              LabelSpec("TOEAnswer", "Oil equivalent of the higher value", "toe per 1000 units"),
              LabelSpec("LTOEAnswer", "Oil equivalent of the lower value", "toe per 1000 units"),
              NoteSpec("1 toe = 10⁷ kcal; 1000 units are 1 t, 1 kL, 1000 Nm³ or 1 MWh."),
              MenuButtonSpec(),
          }};
}

}  // namespace

const ScreenLayout& HeatingValueScreen() {
  static const ScreenLayout layout = Layout();
  return layout;
}

}  // namespace engcalc
