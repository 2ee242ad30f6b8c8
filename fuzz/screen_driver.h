// Drives every screen with random events (typing any text, any drop-down index, presses,
// frames, screen loads, locale and platform switches) and checks after each one what every
// screen promises, whatever its kind (calculator, converter, look-up, preset drop-downs):
//   - an edit event changes nothing but its own field's text (a parse operation only parses);
//     a selection changes nothing but its list's index; a platform change changes nothing;
//   - a failed parse leaves no trace: a twin app that got the same text without the event
//     stays identical, widget for widget, from then on; and a frame whose one selected list
//     failed its custom parse is, for the twin, a frame with no list selected;
//   - a calculate button parses nothing, reads no input field (the twin's input texts are
//     scrambled during the press: same results) and changes only its own result labels;
//     another button that stays on the screen changes no widget;
//   - a frame writes only what the selected options write: nothing when every drop-down's
//     index lies outside its options (a look-up or converter label keeps its text), never a
//     result label; it writes every fixed text of the selected options (a look-up row's
//     stored texts, a preset's text over whatever was typed, a unit text) unless a parse
//     ended it; and a frame right after a frame changes nothing;
//   - no exception other than a parse failure leaves the runtime.
// What each option and button writes is learnt once per screen from fresh copies of it, and
// is itself checked: a calculate button writes only labels, no two buttons and no frame
// write the same result label.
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
