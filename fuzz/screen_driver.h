// Drives every screen with random events (typing any text, any drop-down index, presses,
// frames, screen loads, locale and platform switches) and checks after each one what every
// screen promises, whatever it is:
//   - an edit event changes nothing but its own field's text (a parse operation only parses);
//   - a failed parse leaves no trace: a twin app that got the same text without the event
//     stays identical, widget for widget, from then on;
//   - a calculate button parses nothing, changes no input or drop-down, and reads no input
//     field (the twin's input texts are scrambled during the press: same results);
//   - on a screen with a calculate button, the "...Answer" labels change only on its press;
//   - a frame right after a frame changes nothing, and a frame in which every drop-down's
//     index lies outside its options changes nothing either;
//   - no exception other than a parse failure leaves the runtime.
// A broken promise prints what happened and aborts, which fuzzers and tests both catch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/layout.h"

namespace engcalc::fuzz {

// Where the driver's decisions come from: fuzzer bytes or a seeded generator.
class Choices {
 public:
  virtual ~Choices() = default;
  // A number in [0, n); n > 0.
  virtual uint64_t Below(uint64_t n) = 0;
  // True once a byte source is used up (the driver then stops).
  virtual bool Exhausted() const { return false; }
};

class ByteChoices final : public Choices {
 public:
  ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint64_t Below(uint64_t n) override;
  bool Exhausted() const override { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class SeededChoices final : public Choices {
 public:
  explicit SeededChoices(uint64_t seed) : state_(seed) {}
  uint64_t Below(uint64_t n) override;

 private:
  uint64_t state_;
};

class ScreenDriver {
 public:
  explicit ScreenDriver(std::span<const ScreenLayout* const> screens);
  ~ScreenDriver();

  // One random event, with its checks.
  void Step(Choices& choices);
  // Loads a screen in both twins (as a restart of the app would), with the checks.
  void Load(std::string_view screen);

  uint64_t Frames() const { return frames_; }
  uint64_t Events() const { return events_; }

 private:
  struct Twin;
  void Frame(Choices& c);
  void Type(Choices& c);
  void Select(Choices& c);
  void Press(Choices& c);
  void CheckTwins(const char* after) const;

  std::span<const ScreenLayout* const> screens_;
  std::unique_ptr<Twin> a_, b_;
  bool lastWasFrame_ = false;
  uint64_t frames_ = 0, events_ = 0;
};

}  // namespace engcalc::fuzz
