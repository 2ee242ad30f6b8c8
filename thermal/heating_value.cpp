// Fuel heating values: a look-up screen. The fuel drop-down selects a row, and every frame
// writes its higher and lower heating values, their oil equivalents and the unit (into both
// unit labels). Nothing is parsed or computed; an index outside the table writes nothing.
#include <string>
#include <vector>

#include "app/screen.h"
#include "app/screens.h"
#include "thermal/tables.h"

namespace engcalc {

namespace {

class HeatingValue final : public Declared<HeatingValue> {
 public:
  int64_t fuel = 0;
  std::string higher, lower, higherToe, lowerToe, unit;

  bool Refresh() {
    const FuelRow* row = TableRow(FuelRows(), fuel);
    if (row == nullptr) return false;
    // Whole numbers and "-" carry no point, so only the oil equivalents change with the format.
    higher = Stored(row->higher);
    lower = Stored(row->lower);
    higherToe = Stored(row->higherToe);
    lowerToe = Stored(row->lowerToe);
    unit = row->unit;
    return true;
  }

  static std::vector<std::string> Fuels() {
    std::vector<std::string> fuels;
    for (const FuelRow& row : FuelRows()) fuels.emplace_back(row.name);
    return fuels;
  }

  static std::span<const Row<HeatingValue>> Rows() {
    static constexpr Row<M> rows[] = {
        Heading("Fuel heating values"),
        D::Choice("FuelDropdown", "Fuel or energy form", &M::Fuels, &M::fuel),
        D::Text("HVAnswer", "Higher (gross) heating value", &M::higher),
        D::Text("HVUnit", "Unit of the higher heating value", &M::unit).UnitOf("HVAnswer"),
        D::Text("LVAnswer", "Lower (net) heating value", &M::lower),
        D::Text("LVUnit", "Unit of the lower heating value", &M::unit).UnitOf("LVAnswer"),
        D::Text("TOEAnswer", "Oil equivalent of the higher value", &M::higherToe, "toe per 1000 units"),
        D::Text("LTOEAnswer", "Oil equivalent of the lower value", &M::lowerToe, "toe per 1000 units"),
        Note("1 toe = 10⁷ kcal; 1000 units are 1 t, 1 kL, 1000 Nm³ or 1 MWh."),
    };
    return rows;
  }
};

}  // namespace

const ScreenLayout& HeatingValueScreen() { return ScreenOf<HeatingValue>("heating-values", "Fuel heating values"); }

}  // namespace engcalc
