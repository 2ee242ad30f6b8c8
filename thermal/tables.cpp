#include "thermal/tables.h"

#include <iterator>
#include <string>

namespace engcalc {

std::span<const SteamRow> SteamRows() { return kSteamRows; }

std::string SteamRowPressure(size_t row) { return std::to_string(row) + " kgf/cm² gauge"; }

std::span<const FuelRow> FuelRows() {
  // Heating values of fuels, kcal per unit (national energy heat-conversion standard): higher
  // and lower value, each as oil equivalent (value / 10 000, toe per 1000 units), and the unit.
  static constexpr FuelRow rows[] = {
      {"Crude oil", "10750", "10100", "1.075", "1.010", "kcal/kg"},  // 0
      {"Gasoline", "8000", "7400", "0.800", "0.740", "kcal/ℓ"},  // 1
      {"Kerosene", "8800", "8200", "0.880", "0.820", "kcal/ℓ"},  // 2
      {"Boiler kerosene", "8950", "8350", "0.895", "0.835", "kcal/ℓ"},  // 3
      {"Diesel", "9050", "8450", "0.905", "0.845", "kcal/ℓ"},  // 4
      {"Heavy fuel oil B-A", "9300", "8750", "0.930", "0.875", "kcal/ℓ"},  // 5
      {"Heavy fuel oil B-B", "9650", "9100", "0.965", "0.910", "kcal/ℓ"},  // 6
      {"Heavy fuel oil B-C", "9900", "9350", "0.990", "0.935", "kcal/ℓ"},  // 7
      {"Propane", "12050", "11050", "1.205", "1.105", "kcal/kg"},  // 8
      {"Butane", "11850", "10900", "1.185", "1.090", "kcal/kg"},  // 9
      {"Naphtha", "8050", "7450", "0.805", "0.745", "kcal/ℓ"},  // 10
      {"Solvent", "7950", "7350", "0.795", "0.735", "kcal/ℓ"},  // 11
      {"Jet fuel", "8750", "8200", "0.875", "0.820", "kcal/ℓ"},  // 12
      {"Asphalt", "9900", "8350", "0.990", "0.835", "kcal/kg"},  // 13
      {"Lubricating oil", "9250", "8650", "0.925", "0.865", "kcal/ℓ"},  // 14
      {"Petroleum coke", "8100", "7850", "0.810", "0.785", "kcal/kg"},  // 15
      {"By-product fuel oil No. 1", "8850", "8350", "0.885", "0.835", "kcal/ℓ"},  // 16
      {"By-product fuel oil No. 2", "9700", "9200", "0.970", "0.920", "kcal/ℓ"},  // 17
      {"Natural gas (LNG, per kg)", "13000", "11750", "1.300", "1.175", "kcal/kg"},  // 18
      {"City gas (LNG, per Nm³)", "10550", "9550", "1.055", "0.955", "kcal/N㎥"},  // 19
      {"City gas (LPG, per Nm³)", "15000", "13800", "1.500", "1.380", "kcal/N㎥"},  // 20
      {"Domestic anthracite", "4650", "4600", "0.465", "0.460", "kcal/kg"},  // 21
      {"Imported anthracite", "6550", "6400", "0.655", "0.640", "kcal/kg"},  // 22
      {"Bituminous coal for fuel", "6200", "5950", "0.620", "0.595", "kcal/kg"},  // 23
      {"Bituminous coal for feedstock (coking)", "7000", "6750", "0.700", "0.675", "kcal/kg"},  // 24
      {"Sub-bituminous coal", "5350", "5000", "0.535", "0.500", "kcal/kg"},  // 25
      {"Coke", "7050", "7000", "0.705", "0.700", "kcal/kg"},  // 26
      {"Electricity (consumption basis)", "2150", "2150", "0.215", "0.215", "kcal/kWh"},  // 27
      {"Firewood", "4500", "-", "0.450", "-", "kcal/kg"},  // 28
  };
  return rows;
}

std::span<const FuelKind> FuelKinds() {
  static constexpr FuelKind kinds[] = {
      {"Gaseous fuel (per Nm³)", "kcal/Nm³", "Nm³/h"},  // 0
      {"Solid fuel (per kg)", "kcal/kg", "kg/h"},       // 1
      {"Liquid fuel (per litre)", "kcal/L", "L/h"},     // 2
  };
  return kinds;
}

}  // namespace engcalc
