// A screen's layout: its contract name, its title on the menu, the controllers it carries (in
// layout order, which is the order of their hooks) and its widgets (in display order).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller.h"
#include "core/widgets.h"

namespace engcalc {

using ControllerFactory = std::unique_ptr<ScreenController> (*)();

template <class Controller>
std::unique_ptr<ScreenController> Make() {
  return std::make_unique<Controller>();
}

struct ScreenLayout {
  std::string name;
  std::string title;
  std::vector<ControllerFactory> controllers;
  std::vector<WidgetSpec> widgets;
  // Every edit and selection recomputes the answers (the steam and water screens); elsewhere
  // only a button or a frame writes them.
  bool live = false;
  // A library module the screen computes with that a host may keep apart and load when the
  // screen is first opened (the page does so for the steam and water properties); empty: none.
  std::string_view library = {};
};

}  // namespace engcalc
