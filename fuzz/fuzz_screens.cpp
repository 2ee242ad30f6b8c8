// libFuzzer target: the input bytes choose a sequence of events over every screen (see
// screen_driver.h for the invariants checked after each).
#include <cstdint>

#include "app/registry.h"
#include "fuzz/screen_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engcalc::fuzz::ByteChoices choices(data, size);
  engcalc::fuzz::ScreenDriver driver(engcalc::AllScreens());
  while (!choices.Exhausted() && driver.Events() < 5000) driver.Step(choices);
  return 0;
}
