#include "fuzz/screen_driver.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/number_rules.h"
#include "platform/runtime.h"

namespace engcalc::fuzz {

uint64_t ByteChoices::Below(uint64_t n) {
  uint64_t v = 0;
  for (uint64_t range = 1; range < n && pos_ < size_; range <<= 8) v = (v << 8) | data_[pos_++];
  return v % n;
}

uint64_t SeededChoices::Below(uint64_t n) {
  // splitmix64: fast, and the same sequence on every platform for a seed.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return (z ^ (z >> 31)) % n;
}

namespace {

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "screen invariant broken: %s\n", what.c_str());
  std::abort();
}

// An advertising SDK that keeps nothing but one loaded flag, so that memory measured around
// the app is the app's own.
class NullAds final : public AdsSdk {
 public:
  void Initialise(std::function<void(int)> completed) override { if (completed) completed(0); }
  Handle CreateBanner(std::string_view, BannerSize, Position) override { return ++next_; }
  void DestroyBanner(Handle) override {}
  Handle CreateInterstitial(std::string_view) override { return ++next_; }
  Request BuildRequest() override { return {}; }
  void LoadBanner(Handle, const Request&) override {}
  void LoadInterstitial(Handle, const Request&) override { loaded_ = false; }
  bool IsLoaded(Handle) override { return loaded_; }
  void ShowInterstitial(Handle) override { loaded_ = false; }
  bool loaded_ = false;

 private:
  Handle next_ = 0;
};

class DriverHost final : public Host {
 public:
  bool IsAndroid() const override { return android; }
  bool KeyHeld(Key key) const override { return key == Key::Escape && escape; }
  void Quit() override { quit = true; Note("quit"); }
  void OpenUrl(std::string_view url) override { Note(url); }
  void Log(std::string_view line) override { Note(line); }
  const NumberFormat& Format() const override { return *format; }
  AdsSdk& Ads() override { return ads; }
  void ParseFailed(const ParseError&, std::string_view) override { ++failures; }

  // A running digest of what the app asked of the platform, parse failures aside.
  void Note(std::string_view what) {
    for (char c : what) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    digest = (digest ^ 0xff) * 0x100000001b3ull;
  }

  const NumberFormat* format = &EnglishFormat();
  bool android = false, escape = false, quit = false;
  uint64_t failures = 0, digest = 0xcbf29ce484222325ull;
  NullAds ads;
};

using Snapshot = std::vector<std::string>;

bool IsCalculate(const WidgetSpec& spec) {
  return spec.kind == WidgetKind::Button && spec.action.rfind("Calculate", 0) == 0;
}
bool IsAnswer(const WidgetSpec& spec) {
  return spec.kind == WidgetKind::Label && spec.name.size() >= 6 &&
         spec.name.compare(spec.name.size() - 6, 6, "Answer") == 0;
}

}  // namespace

struct ScreenDriver::Twin {
  explicit Twin(std::span<const ScreenLayout* const> screens) : runtime(screens, host) {}

  Snapshot Snap() {
    Snapshot s;
    s.push_back(runtime.Current() ? runtime.Current()->name : "");
    s.push_back(std::to_string(host.digest));
    for (const WidgetState& w : runtime.Widgets()) {
      switch (w.spec->kind) {
        case WidgetKind::Input: s.push_back("input " + w.input.text); break;
        case WidgetKind::Label: s.push_back("label " + w.label.text); break;
        case WidgetKind::Dropdown: s.push_back("list " + std::to_string(w.dropdown.value)); break;
        default: s.push_back({});
      }
    }
    return s;
  }

  DriverHost host;
  Runtime runtime;
};

namespace {

std::string Show(const Snapshot& before, const Snapshot& after) {
  std::string out;
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] != after[i]) out += "\n  [" + std::to_string(i) + "] \"" + before[i] + "\" -> \"" + after[i] + "\"";
  }
  if (before.size() != after.size()) out += "\n  widget count differs";
  return out;
}

std::string Text(Choices& c, const NumberFormat& f) {
  static const char* const kTexts[] = {
      "", "0", "1", "-1", "12.5", "1,5", "1.000,5", "1,000.5", "1e39", "-1e39", "-0", "NaN", "Infinity",
      "-Infinity", "abc", "1e", ".", "+", "-", "3.4028235e38", "1e-50", "  7  ", "2.675", "0.125", "100",
      "99999999", "0.001", "1e-45", "<img src=x onerror=alert(1)>", "5.", ".5", "nan", "1e9", "25", "7.5",
  };
  switch (c.Below(4)) {
    case 0: return NumberText(std::bit_cast<float>(static_cast<uint32_t>(c.Below(1ull << 32))), f);
    case 1: {
      std::string t;
      for (uint64_t n = c.Below(12); n > 0; --n) t += static_cast<char>(c.Below(256));
      return t;
    }
    default: return kTexts[c.Below(std::size(kTexts))];
  }
}

bool AllListsOutside(std::span<WidgetState> widgets) {
  for (const WidgetState& w : widgets) {
    if (w.spec->kind != WidgetKind::Dropdown) continue;
    if (w.dropdown.value >= 0 && w.dropdown.value < static_cast<int64_t>(w.spec->options.size())) return false;
  }
  return true;
}

bool HasCalculate(std::span<WidgetState> widgets) {
  for (const WidgetState& w : widgets) {
    if (IsCalculate(*w.spec)) return true;
  }
  return false;
}

// Indices of the current screen's widgets that satisfy `keep`.
template <class Keep>
std::vector<size_t> Widgets(Runtime& runtime, Keep keep) {
  std::vector<size_t> out;
  for (size_t i = 0; i < runtime.Widgets().size(); ++i) {
    if (keep(*runtime.Widgets()[i].spec)) out.push_back(i);
  }
  return out;
}

}  // namespace

ScreenDriver::ScreenDriver(std::span<const ScreenLayout* const> screens)
    : screens_(screens), a_(std::make_unique<Twin>(screens)), b_(std::make_unique<Twin>(screens)) {
  Load("menu");
}

ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::Load(std::string_view screen) {
  a_->runtime.Load(screen);
  b_->runtime.Load(screen);
  lastWasFrame_ = false;
  CheckTwins("load");
}

void ScreenDriver::CheckTwins(const char* after) const {
  const Snapshot a = a_->Snap(), b = b_->Snap();
  if (a != b) Broken(std::string("a twin that differs only by skipped failed parses diverged after ") + after + Show(a, b));
}

void ScreenDriver::Step(Choices& c) {
  ++events_;
  const uint64_t kind = c.Below(100);
  if (kind < 35) return Frame(c);
  lastWasFrame_ = false;
  if (kind < 60) return Type(c);
  if (kind < 70) return Select(c);
  if (kind < 93) return Press(c);
  if (kind < 96) return Load(screens_[c.Below(screens_.size())]->name);
  if (kind < 98) {
    const NumberFormat* f = FindNumberFormat(c.Below(2) == 0 ? "en" : "de");
    a_->host.format = b_->host.format = f;
  } else if (kind < 99) {
    a_->host.android = b_->host.android = !a_->host.android;
  } else {
    a_->host.ads.loaded_ = b_->host.ads.loaded_ = true;
  }
  CheckTwins("a platform change");
}

void ScreenDriver::Frame(Choices& c) {
  const bool escape = c.Below(40) == 0;
  a_->host.escape = b_->host.escape = escape;
  const ScreenLayout* screen = a_->runtime.Current();
  const bool outside = AllListsOutside(a_->runtime.Widgets());
  const bool calculator = HasCalculate(a_->runtime.Widgets());
  const Snapshot before = a_->Snap();
  a_->runtime.RunFrame();
  b_->runtime.RunFrame();
  a_->host.escape = b_->host.escape = false;
  ++frames_;
  const Snapshot after = a_->Snap();
  CheckTwins("a frame");

  if (a_->host.quit) {  // the app ended; start it again
    a_->host.quit = b_->host.quit = false;
    Load("menu");
    return;
  }
  if (a_->runtime.Current() != screen) {
    lastWasFrame_ = false;
    return;
  }
  if (lastWasFrame_ && before != after) Broken("a frame right after a frame changed widgets on " + screen->name + Show(before, after));
  if (outside && before != after) {
    Broken("a frame with every drop-down outside its options changed widgets on " + screen->name + Show(before, after));
  }
  if (calculator) {
    for (size_t i = 0; i < a_->runtime.Widgets().size(); ++i) {
      if (IsAnswer(*a_->runtime.Widgets()[i].spec) && before[i + 2] != after[i + 2]) {
        Broken("a frame changed result label " + a_->runtime.Widgets()[i].spec->name + " on " + screen->name);
      }
    }
  }
  lastWasFrame_ = true;
}

void ScreenDriver::Type(Choices& c) {
  const std::vector<size_t> inputs = Widgets(a_->runtime, [](const WidgetSpec& s) { return s.kind == WidgetKind::Input; });
  if (inputs.empty()) return Frame(c);
  const size_t field = inputs[c.Below(inputs.size())];
  const std::string text = Text(c, *a_->host.format);
  const Snapshot before = a_->Snap();
  const uint64_t failures = a_->host.failures;
  a_->runtime.Edit(field, text);
  Snapshot after = a_->Snap();
  if (a_->host.failures != failures) {
    b_->runtime.Widgets()[field].input.text = text;  // the text, without the failed parse
  } else {
    b_->runtime.Edit(field, text);
  }
  after[field + 2] = before[field + 2];
  if (before != after) {
    Broken("typing into " + a_->runtime.Widgets()[field].spec->name + " changed other widgets" + Show(before, after));
  }
  CheckTwins("typing");
}

void ScreenDriver::Select(Choices& c) {
  const std::vector<size_t> lists = Widgets(a_->runtime, [](const WidgetSpec& s) { return s.kind == WidgetKind::Dropdown; });
  if (lists.empty()) return Frame(c);
  const size_t list = lists[c.Below(lists.size())];
  const auto options = static_cast<int64_t>(a_->runtime.Widgets()[list].spec->options.size());
  static constexpr int64_t kOutside[] = {-1, 1000, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  int64_t index;
  switch (c.Below(5)) {
    case 0: index = options; break;
    case 1: index = kOutside[c.Below(std::size(kOutside))]; break;
    default: index = options > 0 ? static_cast<int64_t>(c.Below(static_cast<uint64_t>(options))) : 0;
  }
  a_->runtime.Select(list, index);
  b_->runtime.Select(list, index);
  CheckTwins("a selection");
}

void ScreenDriver::Press(Choices& c) {
  std::vector<size_t> buttons = Widgets(a_->runtime, [](const WidgetSpec& s) { return s.kind == WidgetKind::Button; });
  if (buttons.empty()) return Frame(c);
  // Mostly the screen's own buttons, so that screens are used before they are left.
  const std::vector<size_t> own = Widgets(a_->runtime, [](const WidgetSpec& s) {
    return s.kind == WidgetKind::Button && s.action != "MANU_ACTION_GotoPage";
  });
  if (!own.empty() && a_->runtime.Current()->name != "menu" && c.Below(8) != 0) buttons = own;
  const size_t button = buttons[c.Below(buttons.size())];
  const WidgetSpec& spec = *a_->runtime.Widgets()[button].spec;
  if (!IsCalculate(spec)) {
    a_->runtime.Press(button);
    b_->runtime.Press(button);
    CheckTwins("a press");
    return;
  }
  const std::string screen = a_->runtime.Current()->name, action = spec.action;
  // The twin's inputs hold other texts during the press: a compute operation that read them
  // would write other results.
  std::vector<std::pair<size_t, std::string>> saved;
  for (size_t i : Widgets(b_->runtime, [](const WidgetSpec& s) { return s.kind == WidgetKind::Input; })) {
    saved.emplace_back(i, b_->runtime.Widgets()[i].input.text);
    b_->runtime.Widgets()[i].input.text = (i % 2 == 0) ? "123" : "not a number";
  }
  const Snapshot before = a_->Snap();
  const uint64_t failures = a_->host.failures;
  a_->runtime.Press(button);
  b_->runtime.Press(button);
  for (auto& [i, text] : saved) b_->runtime.Widgets()[i].input.text = std::move(text);
  if (a_->host.failures != failures) Broken(action + " on " + screen + " parsed a text");
  const Snapshot after = a_->Snap();
  for (size_t i = 0; i < a_->runtime.Widgets().size(); ++i) {
    const WidgetKind kind = a_->runtime.Widgets()[i].spec->kind;
    if ((kind == WidgetKind::Input || kind == WidgetKind::Dropdown) && before[i + 2] != after[i + 2]) {
      Broken(action + " on " + screen + " changed " + a_->runtime.Widgets()[i].spec->name);
    }
  }
  CheckTwins(action.c_str());
}

}  // namespace engcalc::fuzz
