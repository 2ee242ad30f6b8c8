#include "app/registry.h"

#include <vector>

#include "app/ads/ad_screen.h"
#include "app/ads/banner.h"
#include "app/main_page.h"
#include "core/declaration.h"
#include "app/screens.h"

namespace engcalc {

namespace {

// The menu is the only screen that carries adverts: a banner below its buttons, and an
// interstitial shown only when the user asks for one, so no advert ever interrupts a
// calculation or covers a result.
ScreenLayout MakeMenu() {
  constexpr std::string_view kTitle = "Engineering calculators";
  std::vector<RowSpec> rows{Heading(kTitle)};
  for (const ScreenGroup& group : ScreenGroups()) {
    if (group.screens.empty()) continue;
    rows.push_back(Heading(group.title));
    for (const ScreenLayout* screen : group.screens) {
      rows.push_back(Button(screen->title, kGotoPage, Role::Navigate, screen->name));
    }
  }
  rows.push_back(Note("engcalc is free and shows adverts only here, on the menu."));
  rows.push_back(Button("Show an advert to support engcalc", "ShowInterstitial", Role::Advert));
  return {std::string(kMenuScreen), std::string(kTitle), {Make<MainPage>, Make<Banner>, Make<AdScreen>},
          WidgetsOf(std::span<const RowSpec>(rows))};
}

}  // namespace

std::span<const ScreenGroup> ScreenGroups() {
  static const ScreenLayout* const converters[] = {
      &LengthScreen(),      &AreaScreen(),        &VolumeScreen(),   &WeightScreen(), &SpeedScreen(),
      &TemperatureScreen(), &FuelEconomyScreen(), &PressureScreen(), &PowerScreen(),  &EnergyScreen(),
  };
  static const ScreenLayout* const mechanical[] = {
      &AirCylinderScreen(),      &HydraulicCylinderScreen(), &BoltScreen(),   &PipeScreen(),     &ProjectileScreen(),
      &KineticPotentialScreen(), &FlowScreen(),              &SpringScreen(), &ConveyorScreen(),
  };
  static const ScreenLayout* const thermal[] = {
      &SteamTableScreen(), &SteamPropertiesScreen(), &SteamSaturationScreen(), &HeatingValueScreen(), &BoilerEfficiencyScreen(), &SteamBoilerScreen()};
  static const ScreenLayout* const steamSystem[] = {
      &BoilerBalanceScreen(), &FlashSteamScreen(), &SteamValveScreen(),
      &SteamHeaderScreen(),   &DeaeratorScreen(),  &SteamTurbineScreen(),
      &PipeFlowScreen(),
  };
  static const ScreenGroup groups[] = {
      {"Unit converters", converters},
      {"Mechanical calculators", mechanical},
      {"Thermal tools", thermal},
      {"Steam system", steamSystem},
  };
  return groups;
}

std::span<const ScreenLayout* const> AllScreens() {
  static const ScreenLayout menu = MakeMenu();
  static const std::vector<const ScreenLayout*> all = [] {
    std::vector<const ScreenLayout*> list{&menu};
    for (const ScreenGroup& group : ScreenGroups()) list.insert(list.end(), group.screens.begin(), group.screens.end());
    return list;
  }();
  return all;
}

}  // namespace engcalc
