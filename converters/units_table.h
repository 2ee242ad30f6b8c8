// The one converter engine of every unit-converter screen. A converter is data: a units table
// (one row per drop-down option, in option order) and a list of deviations. UnitConverter
// parses the entered number, and in every frame converts it from the selected row's unit into
// a base unit once and from there into every row's label. Each converter's source holds only
// its table, with the exact definition of each constant beside the number the screen uses.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/layout.h"

namespace engcalc {

// One 32-bit operation on a value x with the constant c.
struct Step {
  enum class Op { Times, Over, Plus, Minus, Into };  // x*c, x/c, x+c, x-c, c/x
  Op op = Op::Times;
  float c = 0;

  float Apply(float x) const;
};

constexpr Step Times(float c) { return {Step::Op::Times, c}; }
constexpr Step Over(float c) { return {Step::Op::Over, c}; }
constexpr Step Plus(float c) { return {Step::Op::Plus, c}; }
constexpr Step Minus(float c) { return {Step::Op::Minus, c}; }
constexpr Step Into(float c) { return {Step::Op::Into, c}; }  // c divided by the value

// Steps applied left to right, each result rounded to 32 bits before the next. No steps: the
// value itself.
class Steps {
 public:
  static constexpr std::size_t kMax = 4;

  constexpr Steps() = default;
  constexpr Steps(std::initializer_list<Step> steps) {
    for (const Step& s : steps) steps_[count_++] = s;
  }

  float Apply(float x) const;

 private:
  std::array<Step, kMax> steps_{};
  std::size_t count_ = 0;
};

// One unit: the label that shows values in it, its captions, and its two conversions.
struct UnitRow {
  std::string_view label;   // the label widget's name, e.g. "mmAnswer"
  std::string_view option;  // its drop-down caption, e.g. "Millimetre (mm)"
  std::string_view symbol;  // shown after the label's number, e.g. "mm"
  Steps toBase;             // the entered number, read in this unit, to the base unit
  Steps fromBase;           // the base value to this unit
};

// Under selected index `index`, `label` is computed by `steps` from the entered number (From::NB)
// or from the base value (From::Base) instead of by its row's base-to-unit steps.
struct Deviation {
  enum class From { NB, Base };
  std::size_t index;
  std::string_view label;
  From from;
  Steps steps;
};

// One converter screen: its contract names and its data.
struct ConverterTable {
  std::string_view name;        // the screen's name, e.g. "length"
  std::string_view title;       // its heading and menu caption
  std::string_view controller;  // the controller's contract name, e.g. "LengthConverter"
  std::span<const UnitRow> units;
  std::span<const Deviation> deviations;
};

// The controller of every converter screen: fields NBInput, UnitDropdown, NB and one label per
// row. It knows no quantity; a table is all that makes one converter differ from another.
class UnitConverter final : public ScreenController {
 public:
  // Throws std::logic_error if a deviation names no row's label, no row's index, or the
  // selected row's own label (which always shows NB itself).
  explicit UnitConverter(const ConverterTable& table);

  InputField* NBInput = nullptr;
  Dropdown* UnitDropdown = nullptr;
  float NB = 0;

  void Bind(Binder& binder) override;
  void Frame() override { Refresh(); }
  bool HasFrameHook() const override { return true; }

  void GetNBInfo() { NB = Parse(*NBInput); }

  // Writes every label from NB and the selected row; writes nothing when the selected index
  // is no row's.
  void Refresh();

 private:
  struct Override {
    std::size_t index;
    std::size_t row;
    const Deviation* deviation;
  };
  float Convert(std::size_t selected, std::size_t row, float base) const;

  std::span<const UnitRow> rows_;
  std::vector<Override> overrides_;
  std::vector<Label*> labels_;  // one per row, in row order
};

// A converter screen's layout, declared as rows: heading, number field, unit drop-down (one
// option per row, in row order), one label per row with its unit symbol, and the menu button.
ScreenLayout ConverterLayout(const ConverterTable& table, ControllerFactory converter);

template <const ConverterTable& T>
std::unique_ptr<ScreenController> MakeConverter() {
  return std::make_unique<UnitConverter>(T);
}

// The one layout of the converter screen of table T, made on first use.
template <const ConverterTable& T>
const ScreenLayout& ConverterScreen() {
  static const ScreenLayout layout = ConverterLayout(T, MakeConverter<T>);
  return layout;
}

}  // namespace engcalc
