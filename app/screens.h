// The working screens of each group, listed by the group's own folder in menu order.
#pragma once

#include <span>

#include "core/layout.h"

namespace engcalc {

std::span<const ScreenLayout* const> ConverterScreens();   // converters/screens.cpp
std::span<const ScreenLayout* const> MechanicalScreens();  // mechanical/screens.cpp
std::span<const ScreenLayout* const> ThermalScreens();     // thermal/screens.cpp

}  // namespace engcalc
