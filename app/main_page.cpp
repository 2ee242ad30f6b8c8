#include "app/main_page.h"

namespace engcalc {

void MainPage::Bind(Binder& binder) {
  binder.OperationWithArgument(kGotoPage, [this](std::string_view name) { MANU_ACTION_GotoPage(name); });
}

void MainPage::MANU_ACTION_GotoPage(std::string_view sceneName) { LoadScreen(sceneName); }

// The key first: asking the platform costs a browser a call out to its user agent, in every
// frame; the key state is the host's own.
void MainPage::Frame() {
  if (platform().KeyHeld(Key::Escape) && platform().IsAndroid()) platform().Quit();
}

}  // namespace engcalc
