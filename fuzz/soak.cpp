// Soak test: random events over every screen until the given number of frames has run, with
// the invariants of screen_driver.h checked after each event, and the heap measured at
// fixed points (each one right after a fresh load of the menu): it must not grow.
//   soak [--frames N] [--seed S]      (default: a million frames)
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <malloc.h>

#include "app/registry.h"
#include "fuzz/screen_driver.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGCALC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGCALC_ASAN 1
#endif
#endif

#ifdef ENGCALC_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
static size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
static size_t HeapInUse() { return mallinfo2().uordblks; }
#endif

int main(int argc, char** argv) {
  uint64_t frames = 1000000, seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--frames") frames = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else {
      std::fprintf(stderr, "usage: soak [--frames N] [--seed S]\n");
      return 2;
    }
  }
  engcalc::fuzz::SeededChoices choices(seed);
  engcalc::fuzz::ScreenDriver driver(engcalc::AllScreens());
  constexpr int kCheckpoints = 10;
  size_t first = 0, largest = 0;
  for (int point = 1; point <= kCheckpoints; ++point) {
    while (driver.Frames() < frames * static_cast<uint64_t>(point) / kCheckpoints) driver.Step(choices);
    driver.Load("menu");
    const size_t heap = HeapInUse();
    if (point == 1) first = heap;
    if (heap > largest) largest = heap;
    std::printf("soak: %" PRIu64 " frames, %" PRIu64 " events, heap %zu bytes\n", driver.Frames(), driver.Events(), heap);
  }
  // Allocator bookkeeping may wobble a little; anything the app keeps per event would grow
  // by far more over hundreds of thousands of events.
  constexpr size_t kSlack = 64 * 1024;
  if (largest > first + kSlack) {
    std::printf("soak: the heap grew from %zu to %zu bytes\n", first, largest);
    return 1;
  }
  std::printf("soak: no growth over %" PRIu64 " frames\n", driver.Frames());
  return 0;
}
