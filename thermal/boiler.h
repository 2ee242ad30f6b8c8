// The two boiler fuel-consumption screens share their fields, operations, hooks and layout;
// each subclass supplies only its own order of arithmetic for the consumption. The fuel-kind
// drop-down switches the unit texts, and the steam-enthalpy drop-down presets TH through the
// shared preset mechanism. Results change only on CalculateValues.
#pragma once

#include <string>

#include "core/layout.h"

namespace engcalc {

class BoilerScreen : public ScreenController {
 public:
  InputField* ASInput = nullptr;
  InputField* THInput = nullptr;
  InputField* WTInput = nullptr;
  InputField* HVInput = nullptr;
  InputField* BEInput = nullptr;
  Dropdown* STDropdown = nullptr;
  Dropdown* THDropdown = nullptr;
  Label* GasAnswer = nullptr;
  Label* HVText = nullptr;
  Label* AnswerUnit = nullptr;
  // Steam output kg/h, steam enthalpy kcal/kg, feed-water temperature °C (its enthalpy in
  // kcal/kg), heating value per unit of fuel, boiler efficiency in percent.
  float AS = 0, TH = 0, WT = 0, HV = 0, BE = 0;

  void Bind(Binder& b) override;
  void Start() override;
  void Frame() override;
  bool HasFrameHook() const override { return true; }

  void CalculateValues();

 protected:
  // The consumption before rounding, per hour in the fuel kind's unit.
  virtual float Consumption() const = 0;
};

// The layout both screens use, with `controller` as the screen's own controller.
ScreenLayout BoilerLayout(std::string name, std::string title, ControllerFactory controller);

}  // namespace engcalc
