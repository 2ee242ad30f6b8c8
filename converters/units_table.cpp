#include "converters/units_table.h"

#include <stdexcept>

#include "app/screen.h"

namespace engcalc {

float Step::Apply(float x) const {
  switch (op) {
    case Op::Times: return x * c;
    case Op::Over: return x / c;
    case Op::Plus: return x + c;
    case Op::Minus: return x - c;
    case Op::Into: return c / x;
  }
  return x;
}

float Steps::Apply(float x) const {
  for (std::size_t i = 0; i < count_; ++i) x = steps_[i].Apply(x);
  return x;
}

namespace {

std::size_t RowOf(const ConverterTable& table, std::string_view label) {
  const std::span<const UnitRow> rows = table.units;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].label == label) return i;
  }
  throw std::logic_error(std::string(table.controller) + ": units table has no label " + std::string(label));
}

}  // namespace

UnitConverter::UnitConverter(const ConverterTable& table) : rows_(table.units), labels_(table.units.size(), nullptr) {
  for (const Deviation& d : table.deviations) {
    const std::size_t row = RowOf(table, d.label);
    if (d.index >= rows_.size() || d.index == row) {
      throw std::logic_error(std::string(table.controller) + ": deviation of " + std::string(d.label) +
                             " under an invalid index");
    }
    overrides_.push_back({d.index, row, &d});
  }
}

void UnitConverter::Bind(Binder& binder) {
  binder.Widget("NBInput", NBInput);
  binder.Widget("UnitDropdown", UnitDropdown);
  for (std::size_t i = 0; i < rows_.size(); ++i) binder.Widget(rows_[i].label, labels_[i]);
  binder.Operation("GetNBInfo", [this] { GetNBInfo(); });
}

float UnitConverter::Convert(std::size_t selected, std::size_t row, float base) const {
  for (const Override& o : overrides_) {
    if (o.index == selected && o.row == row) {
      return o.deviation->steps.Apply(o.deviation->from == Deviation::From::NB ? NB : base);
    }
  }
  return rows_[row].fromBase.Apply(base);
}

void UnitConverter::Refresh() {
  const int64_t k = UnitDropdown->value;
  if (k < 0 || static_cast<uint64_t>(k) >= rows_.size()) return;
  const auto selected = static_cast<std::size_t>(k);
  const float base = rows_[selected].toBase.Apply(NB);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    labels_[row]->text = Text(row == selected ? NB : Convert(selected, row, base));
  }
}

ScreenLayout ConverterLayout(const ConverterTable& table, ControllerFactory converter) {
  using D = Declare<UnitConverter>;
  std::vector<Row<UnitConverter>> rows{
      Heading(table.title),
      D::Input("NBInput", "Value", &UnitConverter::NB, "GetNBInfo"),
      D::Choice("UnitDropdown", "Unit of the value", std::span<const std::string_view>(), nullptr),
  };
  for (const UnitRow& row : table.units) rows.push_back(D::Text(row.label, {}, nullptr, row.symbol));
  ScreenLayout layout = RowsLayout(table.name, table.title, converter, ViewOf(std::span<const Row<UnitConverter>>(rows)));
  for (const UnitRow& row : table.units) layout.widgets[2].options.emplace_back(row.option);
  return layout;
}

}  // namespace engcalc
