// The screen registry: every screen of the app by its name, the menu first. The menu's
// buttons are made from the same list, so a screen listed here is reachable.
#pragma once

#include <span>
#include <string_view>

#include "core/layout.h"

namespace engcalc {

struct ScreenGroup {
  std::string_view title;
  std::span<const ScreenLayout* const> screens;
};

// The working screens, grouped as the menu shows them.
std::span<const ScreenGroup> ScreenGroups();

// The menu and every working screen.
std::span<const ScreenLayout* const> AllScreens();

}  // namespace engcalc
