// The thermal tables checked as data, and the look-up screens checked row by row against the
// published tables, written out here independently of the app's own copies.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/registry.h"
#include "core/number_rules.h"
#include "platform/headless/script_runner.h"
#include "thermal/tables.h"

namespace engcalc {
namespace {

using Texts5 = std::array<std::string_view, 5>;

// Saturated steam by gauge pressure: temperature, volume, sensible, latent, total heat.
constexpr Texts5 kPublishedSteam[] = {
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
    {"230.96", "0.070368", "237.598", "431.67", "669.27"},  // 28: derived, see the steam table
    {"232.82", "0.067869", "239.692", "429.61", "669.30"},  // 29
    {"234.64", "0.065675", "241.740", "427.58", "669.32"},  // 30
};

// Heating values: higher, lower, their oil equivalents, unit.
constexpr Texts5 kPublishedFuels[] = {
    {"10750", "10100", "1.075", "1.010", "kcal/kg"},  // 0
    {"8000", "7400", "0.800", "0.740", "kcal/ℓ"},  // 1
    {"8800", "8200", "0.880", "0.820", "kcal/ℓ"},  // 2
    {"8950", "8350", "0.895", "0.835", "kcal/ℓ"},  // 3
    {"9050", "8450", "0.905", "0.845", "kcal/ℓ"},  // 4
    {"9300", "8750", "0.930", "0.875", "kcal/ℓ"},  // 5
    {"9650", "9100", "0.965", "0.910", "kcal/ℓ"},  // 6
    {"9900", "9350", "0.990", "0.935", "kcal/ℓ"},  // 7
    {"12050", "11050", "1.205", "1.105", "kcal/kg"},  // 8
    {"11850", "10900", "1.185", "1.090", "kcal/kg"},  // 9
    {"8050", "7450", "0.805", "0.745", "kcal/ℓ"},  // 10
    {"7950", "7350", "0.795", "0.735", "kcal/ℓ"},  // 11
    {"8750", "8200", "0.875", "0.820", "kcal/ℓ"},  // 12
    {"9900", "8350", "0.990", "0.835", "kcal/kg"},  // 13
    {"9250", "8650", "0.925", "0.865", "kcal/ℓ"},  // 14
    {"8100", "7850", "0.810", "0.785", "kcal/kg"},  // 15
    {"8850", "8350", "0.885", "0.835", "kcal/ℓ"},  // 16
    {"9700", "9200", "0.970", "0.920", "kcal/ℓ"},  // 17
    {"13000", "11750", "1.300", "1.175", "kcal/kg"},  // 18
    {"10550", "9550", "1.055", "0.955", "kcal/N㎥"},  // 19
    {"15000", "13800", "1.500", "1.380", "kcal/N㎥"},  // 20
    {"4650", "4600", "0.465", "0.460", "kcal/kg"},  // 21
    {"6550", "6400", "0.655", "0.640", "kcal/kg"},  // 22
    {"6200", "5950", "0.620", "0.595", "kcal/kg"},  // 23
    {"7000", "6750", "0.700", "0.675", "kcal/kg"},  // 24
    {"5350", "5000", "0.535", "0.500", "kcal/kg"},  // 25
    {"7050", "7000", "0.705", "0.700", "kcal/kg"},  // 26
    {"2150", "2150", "0.215", "0.215", "kcal/kWh"},  // 27
    {"4500", "-", "0.450", "-", "kcal/kg"},  // 28
};

double Decimal(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

std::string Comma(std::string_view text) {
  std::string s(text);
  for (char& c : s) if (c == '.') c = ',';
  return s;
}

// Runs a script through the headless runner on the app's screens; the message on failure.
std::string RunAppScript(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err, AllScreens());
  return status == 0 ? std::string() : "status " + std::to_string(status) + ": " + err.str();
}

const ScreenLayout* Screen(std::string_view name) {
  for (const ScreenLayout* s : AllScreens()) if (s->name == name) return s;
  return nullptr;
}

size_t OptionCount(std::string_view screen, std::string_view dropdown) {
  const ScreenLayout* s = Screen(screen);
  if (!s) return 0;
  for (const WidgetSpec& w : s->widgets) if (w.name == dropdown) return w.options.size();
  return 0;
}

TEST(SteamTableData, MatchesThePublishedTable) {
  const auto rows = SteamRows();
  ASSERT_EQ(rows.size(), std::size(kPublishedSteam));
  for (size_t n = 0; n < rows.size(); ++n) {
    const Texts5 got{rows[n].temperature, rows[n].volume, rows[n].sensible, rows[n].latent, rows[n].total};
    EXPECT_EQ(got, kPublishedSteam[n]) << "row " << n;
  }
}

TEST(SteamTableData, ColumnsStrictlyMonotonic) {
  const auto rows = SteamRows();
  for (size_t n = 1; n < rows.size(); ++n) {
    const SteamRow& a = rows[n - 1];
    const SteamRow& b = rows[n];
    EXPECT_LT(Decimal(a.temperature), Decimal(b.temperature)) << "row " << n;
    EXPECT_GT(Decimal(a.volume), Decimal(b.volume)) << "row " << n;
    EXPECT_LT(Decimal(a.sensible), Decimal(b.sensible)) << "row " << n;
    EXPECT_GT(Decimal(a.latent), Decimal(b.latent)) << "row " << n;
    EXPECT_LT(Decimal(a.total), Decimal(b.total)) << "row " << n;
  }
}

TEST(SteamTableData, DerivedRow28FitsItsNeighbours) {
  // Two decimals like its neighbours, and the steps to rows 27 and 29 shrink smoothly as the
  // neighbouring steps do (26 to 27: 1.96, 29 to 30: 1.82).
  const auto rows = SteamRows();
  EXPECT_EQ(rows[28].temperature, "230.96");
  const double step27 = Decimal(rows[28].temperature) - Decimal(rows[27].temperature);
  const double step29 = Decimal(rows[29].temperature) - Decimal(rows[28].temperature);
  EXPECT_LT(step29, step27);
  EXPECT_LT(step27, Decimal(rows[27].temperature) - Decimal(rows[26].temperature));
  EXPECT_GT(step29, Decimal(rows[30].temperature) - Decimal(rows[29].temperature));
}

TEST(FuelTableData, MatchesThePublishedTable) {
  const auto rows = FuelRows();
  ASSERT_EQ(rows.size(), std::size(kPublishedFuels));
  for (size_t n = 0; n < rows.size(); ++n) {
    const Texts5 got{rows[n].higher, rows[n].lower, rows[n].higherToe, rows[n].lowerToe, rows[n].unit};
    EXPECT_EQ(got, kPublishedFuels[n]) << "row " << n << " (" << rows[n].name << ")";
  }
}

// "10750" gives "1.075": the value / 10 000 with three decimals; "-" stays "-".
std::string OilEquivalent(std::string_view value) {
  if (value == "-") return "-";
  const long v = std::strtol(std::string(value).c_str(), nullptr, 10);
  if (v % 10 != 0) return "not a multiple of 10";
  const std::string frac = std::to_string(v % 10000 / 10);
  return std::to_string(v / 10000) + "." + std::string(3 - frac.size(), '0') + frac;
}

TEST(FuelTableData, OilEquivalentsAndUnitsAgreeWithValues) {
  for (const FuelRow& row : FuelRows()) {
    EXPECT_EQ(row.higherToe, OilEquivalent(row.higher)) << row.name;
    EXPECT_EQ(row.lowerToe, OilEquivalent(row.lower)) << row.name;
    EXPECT_NE(row.higher, "-") << row.name;
    EXPECT_TRUE(row.unit == "kcal/kg" || row.unit == "kcal/\u2113" || row.unit == "kcal/N\u33A5" ||
                row.unit == "kcal/kWh")
        << row.name << ": " << row.unit;
    EXPECT_FALSE(row.name.empty());
  }
}

TEST(BoilerPresetData, IndicesTextsAndValues) {
  const auto presets = SteamEnthalpyPresets();
  const int expectedRows[] = {0, 1, 3, 5, 7, 10, 12, 14, 16, 18, 20};
  ASSERT_EQ(presets.size(), std::size(expectedRows));
  const PresetList list = SteamEnthalpyPresetList();
  EXPECT_EQ(list.customIndex, 0);
  ASSERT_EQ(list.presets.size(), presets.size());
  for (size_t i = 0; i < presets.size(); ++i) {
    const PresetOption& p = presets[i].option;
    EXPECT_EQ(p.index, static_cast<int64_t>(i) + 1) << "indices follow the custom option without gaps";
    EXPECT_EQ(presets[i].steamRow, expectedRows[i]);
    EXPECT_EQ(p.text, kPublishedSteam[static_cast<size_t>(expectedRows[i])][4]) << "a steam-table total heat";
    EXPECT_EQ(p.value, std::strtof(std::string(p.text).c_str(), nullptr)) << p.text;
    EXPECT_EQ(p.value, ParseNumber(p.text, EnglishFormat())) << p.text;
    EXPECT_EQ(p.value, ParseNumber(LocalizedStoredText(p.text, *FindNumberFormat("de")), *FindNumberFormat("de")))
        << p.text << " read back under a decimal-comma format";
    EXPECT_EQ(list.presets[i].index, p.index);
    EXPECT_EQ(list.presets[i].text, p.text);
  }
}

TEST(ThermalLayouts, OneOptionPerTableRow) {
  EXPECT_EQ(OptionCount("steam-table", "PressureDropdown"), 31u);
  EXPECT_EQ(OptionCount("heating-values", "FuelDropdown"), 29u);
  for (const char* screen : {"boiler-efficiency", "steam-boiler"}) {
    EXPECT_EQ(OptionCount(screen, "STDropdown"), 3u) << screen;
    EXPECT_EQ(OptionCount(screen, "THDropdown"), 12u) << screen;
  }
}

// One label of a look-up screen: the table column it shows, and whether it is a stored number
// (shown with the format's decimal separator) or a unit text (shown as it is).
struct Cell {
  std::string_view label;
  size_t column;
  bool number;
};

// One script: under `locale`, every row selected in turn and every label checked.
std::string LookUpScript(std::string_view screen, std::string_view dropdown, std::span<const Texts5> rows,
                         std::span<const Cell> cells, std::string_view locale) {
  std::string s = "locale " + std::string(locale) + "\nopen " + std::string(screen) + "\n";
  for (size_t n = 0; n < rows.size(); ++n) {
    s += "select " + std::string(dropdown) + " " + std::to_string(n) + "\nframe\n";
    for (const Cell& cell : cells) {
      const std::string_view text = rows[n][cell.column];
      const std::string shown = cell.number && locale == "de" ? Comma(text) : std::string(text);
      s += "expect " + std::string(cell.label) + " " + QuoteText(shown) + "\n";
    }
  }
  return s;
}

TEST(LookUpScreens, EveryRowShownInEnglishAndGermanFormats) {
  const Cell steam[] = {{"VaporTempAnswer", 0, true}, {"VolumeAnswer", 1, true}, {"SencibleAnswer", 2, true},
                        {"LatentAnswer", 3, true},    {"TotalAnswer", 4, true}};
  const Cell fuel[] = {{"HVAnswer", 0, true},   {"LVAnswer", 1, true}, {"TOEAnswer", 2, true},
                       {"LTOEAnswer", 3, true}, {"HVUnit", 4, false},  {"LVUnit", 4, false}};
  for (const char* locale : {"en", "de"}) {
    EXPECT_EQ(RunAppScript(LookUpScript("steam-table", "PressureDropdown", kPublishedSteam, steam, locale)), "")
        << locale;
    EXPECT_EQ(RunAppScript(LookUpScript("heating-values", "FuelDropdown", kPublishedFuels, fuel, locale)), "")
        << locale;
  }
}

}  // namespace
}  // namespace engcalc
