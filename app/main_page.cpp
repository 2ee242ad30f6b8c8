#include "app/main_page.h"

namespace engcalc {

void MainPage::Bind(Binder& binder) {
  binder.OperationWithArgument("MANU_ACTION_GotoPage",
                               [this](std::string_view name) { MANU_ACTION_GotoPage(name); });
}

void MainPage::MANU_ACTION_GotoPage(std::string_view sceneName) { services().LoadScreen(sceneName); }

void MainPage::Frame() {
  if (!services().IsAndroid()) return;
  if (services().KeyHeld(Key::Escape)) services().Quit();
}

}  // namespace engcalc
