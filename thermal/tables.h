// The thermal screens' built-in tables, one row per line in drop-down order. Every number is a
// stored text, exactly as shown (trailing zeros kept, "." as its decimal point); the screens
// put the current format's decimal separator in place of the point when they write a text and
// never pass one through NumberText. The tables hold data only: no screen logic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engcalc {

// Saturated steam. Row n is a gauge pressure of n kgf/cm² (absolute: n + 1.0332 kgf/cm²).
struct SteamRow {
  std::string_view temperature;  // saturation temperature, °C
  std::string_view volume;       // specific volume of the saturated steam, m³/kg
  std::string_view sensible;     // enthalpy of the saturated water, kcal/kg
  std::string_view latent;       // latent heat of vaporisation, kcal/kg
  std::string_view total;        // enthalpy of the saturated steam, kcal/kg
};

// Saturated steam by gauge pressure, kgf/cm². Temperatures, volumes and sensible heats follow
// the industrial formulation of water and steam (IAPWS-IF97) at n + 1.0332 kgf/cm² absolute to
// about ±0.03 °C on most rows; the texts are kept as published, also where they deviate from
// it (the temperatures of rows 6 and 12, by about 0.17 °C).
//
// Row 28's temperature is derived: IF97's saturation temperature at
// 29.0332 kgf/cm² (2.847185 MPa) is 230.976 °C; rows 27 and 29 lie 0.014 and 0.019 °C below
// the formulation, so 230.976 - 0.017 gives 230.96. Cross-check from the row's sensible heat:
// the saturation temperature at which IF97's water enthalpy is 237.598 kcal/kg is 230.972 °C,
// and rows 27 and 29 lie 0.009 and 0.015 °C below theirs, again 230.96.
inline constexpr SteamRow kSteamRows[] = {
    // temperature, volume, sensible heat, latent heat, total heat
    {"100", "1.67300", "100.092", "539.06", "639.15"},  // 0
    {"120.13", "0.898089", "120.45", "525.90", "646.35"},  // 1
    {"133.25", "0.610505", "133.796", "516.88", "650.68"},  // 2
    {"143.22", "0.467181", "144.005", "509.74", "653.75"},  // 3
    {"151.36", "0.381516", "152.386", "503.71", "656.10"},  // 4
    {"158.29", "0.319704", "159.559", "498.43", "657.99"},  // 5
    {"164.19", "0.277617", "165.696", "493.80", "659.50"},  // 6
    {"169.78", "0.243796", "171.526", "489.32", "660.85"},  // 7
    {"174.69", "0.218080", "176.671", "485.29", "661.95"},  // 8
    {"179.18", "0.197334", "181.401", "481.77", "662.93"},  // 9
    {"183.33", "0.180218", "185.793", "477.98", "663.77"},  // 10
    {"187.20", "0.165853", "189.897", "474.60", "664.50"},  // 11
    {"191.00", "0.153618", "193.755", "471.39", "665.15"},  // 12
    {"194.24", "0.143073", "197.402", "468.33", "665.73"},  // 13
    {"197.47", "0.133882", "200.863", "465.37", "666.23"},  // 14
    {"200.53", "0.125798", "204.159", "462.52", "666.68"},  // 15
    {"203.45", "0.118641", "207.310", "459.77", "667.08"},  // 16
    {"206.24", "0.112236", "210.330", "457.10", "667.43"},  // 17
    {"208.91", "0.106486", "213.232", "454.51", "667.74"},  // 18
    {"211.47", "0.101294", "216.027", "451.99", "668.02"},  // 19
    {"213.94", "0.096575", "218.725", "449.52", "668.25"},  // 20
    {"216.32", "0.092274", "221.332", "447.14", "668.47"},  // 21
    {"218.61", "0.088331", "223.858", "444.79", "668.65"},  // 22
    {"220.86", "0.084705", "226.308", "442.50", "668.81"},  // 23
    {"222.98", "0.081359", "228.688", "440.25", "668.94"},  // 24
    {"225.06", "0.078264", "231.002", "438.05", "669.05"},  // 25
    {"227.09", "0.075387", "233.256", "435.88", "669.14"},  // 26
    {"229.05", "0.072708", "235.454", "433.76", "669.21"},  // 27
    {"230.96", "0.070368", "237.598", "431.67", "669.27"},  // 28: see above
    {"232.82", "0.067869", "239.692", "429.61", "669.30"},  // 29
    {"234.64", "0.065675", "241.740", "427.58", "669.32"},  // 30
};
std::span<const SteamRow> SteamRows();
// The caption of row n's pressure: "n kgf/cm² gauge".
std::string SteamRowPressure(size_t row);

// Higher and lower heating values of fuels and energy forms, in kcal per unit of the fuel, and
// their oil equivalents (the value / 10 000, three decimals); "-" where a row has no value.
struct FuelRow {
  std::string_view name;  // the drop-down caption
  std::string_view higher;
  std::string_view lower;
  std::string_view higherToe;
  std::string_view lowerToe;
  std::string_view unit;  // of both heating values
};
std::span<const FuelRow> FuelRows();

// The boiler screens' fuel kinds: the unit of the heating value and of the consumption.
struct FuelKind {
  std::string_view name;  // the drop-down caption
  std::string_view heatingValueUnit;
  std::string_view consumptionUnit;
};
std::span<const FuelKind> FuelKinds();

// Row `index` of a table, or nullptr when the index (a drop-down's, which may lie outside its
// options) is no row's.
template <class T>
const T* TableRow(std::span<const T> rows, int64_t index) {
  return index < 0 || index >= static_cast<int64_t>(rows.size()) ? nullptr : &rows[static_cast<size_t>(index)];
}

}  // namespace engcalc
