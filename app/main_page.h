// MainPage: loads a screen by name, and on Android quits the app in the first frame the back
// key is held. Every screen's layout carries one. Keeps no data.
#pragma once

#include <string_view>

#include "core/controller.h"

namespace engcalc {

class MainPage final : public ScreenController {
 public:
  void Bind(Binder& binder) override;
  void Frame() override;
  bool HasFrameHook() const override { return true; }

  void MANU_ACTION_GotoPage(std::string_view sceneName);
};

}  // namespace engcalc
