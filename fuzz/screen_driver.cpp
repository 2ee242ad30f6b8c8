#include "fuzz/screen_driver.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "core/number_rules.h"
#include "platform/null_host.h"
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

// The null host, with a running digest of what the app asked of the platform (parse failures
// and adverts aside).
struct DriverHost {
  DriverHost()
      : null([this](std::string_view line) {
          if (line.rfind("@error", 0) != 0 && line.rfind("@ads", 0) != 0) Note(line);
        }) {}

  void Note(std::string_view what) {
    for (char c : what) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    digest = (digest ^ 0xff) * 0x100000001b3ull;
  }

  NullHost null;
  uint64_t digest = 0xcbf29ce484222325ull;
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
  explicit Twin(std::span<const ScreenLayout* const> screens) : runtime(screens, host.null) {}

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

// What each screen's frames and buttons write, learnt once per screen from fresh copies of it
// (every text first set to a sentinel that no screen ever writes, so that every write shows):
//   a frame with one drop-down on option i and every other outside its options writes the
//   widgets frame[list][i]; a press of a calculate button writes press[button]. A text that a
//   frame writes the same whatever the parsed inputs hold (three different sets) is a fixed
//   text: a look-up's stored text, a preset's text, a unit text; it is kept per format.
struct Footprint {
  struct Written {
    size_t widget;
    bool fixed;
    std::string text[2];  // en, de
  };
  std::map<size_t, std::vector<std::vector<Written>>> frame;
  std::map<size_t, std::vector<size_t>> press;
};

constexpr const char* kSentinel = "\x01unwritten\x01";

void FillSentinels(Runtime& r) {
  for (WidgetState& w : r.Widgets()) {
    if (w.spec->kind == WidgetKind::Input) w.input.text = kSentinel;
    if (w.spec->kind == WidgetKind::Label) w.label.text = kSentinel;
    if (w.spec->kind == WidgetKind::Dropdown) w.dropdown.value = -1;
  }
}

std::string TextOf(const WidgetState& w) {
  switch (w.spec->kind) {
    case WidgetKind::Input: return w.input.text;
    case WidgetKind::Label: return w.label.text;
    case WidgetKind::Dropdown: return std::to_string(w.dropdown.value);
    default: return kSentinel;
  }
}

Footprint Learn(std::span<const ScreenLayout* const> screens, const ScreenLayout& layout) {
  Footprint fp;
  DriverHost host;
  Runtime r(screens, host.null);
  const std::string& name = layout.name;
  static const char* const kStates[] = {nullptr, "7", "-0.03125"};
  const NumberFormat* formats[] = {&EnglishFormat(), FindNumberFormat("de")};
  // The texts the frame writes with `list` on `option`, inputs parsed from `state`.
  auto frame = [&](size_t list, int64_t option, const char* state, const NumberFormat* format) {
    host.null.format = &EnglishFormat();
    r.Load(name);
    if (state != nullptr) {
      for (size_t i = 0; i < r.Widgets().size(); ++i) {
        if (r.Widgets()[i].spec->kind == WidgetKind::Input) r.Edit(i, state);
      }
    }
    host.null.format = format;
    FillSentinels(r);
    r.Widgets()[list].dropdown.value = option;
    r.RunFrame();
    std::map<size_t, std::string> written;
    for (size_t i = 0; i < r.Widgets().size(); ++i) {
      if (i != list && r.Widgets()[i].spec->kind != WidgetKind::Dropdown && TextOf(r.Widgets()[i]) != kSentinel) {
        written[i] = TextOf(r.Widgets()[i]);
      }
    }
    return written;
  };
  // Every list outside its options: the frame writes nothing (and so the footprints below are
  // each list's own).
  for (const NumberFormat* format : formats) {
    host.null.format = format;
    r.Load(name);
    FillSentinels(r);
    r.RunFrame();
    for (const WidgetState& w : r.Widgets()) {
      if (w.spec->kind != WidgetKind::Dropdown && TextOf(w) != kSentinel) {
        Broken("a frame with every drop-down outside its options writes " + w.spec->name + " on " + name);
      }
    }
  }
  host.null.format = &EnglishFormat();
  r.Load(name);
  const size_t count = r.Widgets().size();
  for (size_t list = 0; list < count; ++list) {
    const WidgetSpec& spec = *r.Widgets()[list].spec;
    if (spec.kind != WidgetKind::Dropdown) continue;
    std::vector<std::vector<Footprint::Written>>& options = fp.frame[list];
    for (int64_t option = 0; option < static_cast<int64_t>(spec.options.size()); ++option) {
      std::vector<Footprint::Written> out;
      std::map<size_t, std::string> texts[2];
      for (int f = 0; f < 2; ++f) texts[f] = frame(list, option, nullptr, formats[f]);
      for (const auto& [widget, text] : texts[0]) {
        bool fixed = texts[1].count(widget) != 0;
        for (const char* state : {kStates[1], kStates[2]}) {
          const auto other = frame(list, option, state, formats[0]);
          fixed = fixed && other.count(widget) != 0 && other.at(widget) == text;
        }
        out.push_back({widget, fixed, {text, fixed ? texts[1].at(widget) : std::string()}});
      }
      options.push_back(std::move(out));
    }
  }
  host.null.format = &EnglishFormat();
  for (size_t button = 0; button < count; ++button) {
    if (!IsCalculate(*r.Widgets()[button].spec)) continue;
    r.Load(name);
    FillSentinels(r);
    r.Press(button);
    std::vector<size_t>& labels = fp.press[button];
    for (size_t i = 0; i < r.Widgets().size(); ++i) {
      if (r.Widgets()[i].spec->kind == WidgetKind::Dropdown || TextOf(r.Widgets()[i]) == kSentinel) continue;
      if (r.Widgets()[i].spec->kind != WidgetKind::Label) {
        Broken(r.Widgets()[button].spec->action + " on " + name + " writes " + r.Widgets()[i].spec->name + ", no label");
      }
      labels.push_back(i);
    }
  }
  // A result label belongs to its button: no other button and no frame writes it.
  std::map<size_t, std::string> owner;
  for (const auto& [button, labels] : fp.press) {
    for (size_t label : labels) {
      const std::string& action = r.Widgets()[button].spec->action;
      if (!owner.emplace(label, action).second) {
        Broken("both " + owner[label] + " and " + action + " on " + name + " write " + r.Widgets()[label].spec->name);
      }
    }
  }
  for (const auto& [list, options] : fp.frame) {
    for (const auto& written : options) {
      for (const Footprint::Written& w : written) {
        if (owner.count(w.widget) != 0) {
          Broken("a frame on " + name + " writes " + r.Widgets()[w.widget].spec->name + ", a result of " + owner[w.widget]);
        }
      }
    }
  }
  return fp;
}

// The footprints of every screen, learnt once per process (before any heap is measured).
const Footprint& FootprintOf(std::span<const ScreenLayout* const> screens, const ScreenLayout& layout) {
  static std::map<const ScreenLayout*, Footprint> learnt;
  auto found = learnt.find(&layout);
  if (found == learnt.end()) found = learnt.emplace(&layout, Learn(screens, layout)).first;
  return found->second;
}

}  // namespace

ScreenDriver::ScreenDriver(std::span<const ScreenLayout* const> screens)
    : screens_(screens), a_(std::make_unique<Twin>(screens)), b_(std::make_unique<Twin>(screens)) {
  for (const ScreenLayout* screen : screens) FootprintOf(screens, *screen);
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
  const Snapshot before = a_->Snap();
  if (kind < 98) {
    const NumberFormat* f = FindNumberFormat(c.Below(2) == 0 ? "en" : "de");
    a_->host.null.format = b_->host.null.format = f;
  } else if (kind < 99) {
    a_->host.null.android = b_->host.null.android = !a_->host.null.android;
  } else {
    a_->host.null.Ads().FinishLoading();
    b_->host.null.Ads().FinishLoading();
  }
  // Nothing runs: no widget may change.
  if (a_->Snap() != before) Broken("a platform change changed widgets" + Show(before, a_->Snap()));
  CheckTwins("a platform change");
}

void ScreenDriver::Frame(Choices& c) {
  const bool escape = c.Below(40) == 0;
  a_->host.null.escapeHeld = b_->host.null.escapeHeld = escape;
  const ScreenLayout* screen = a_->runtime.Current();
  const Footprint& fp = FootprintOf(screens_, *screen);
  const size_t count = a_->runtime.Widgets().size();
  // What the selected options may write, and the fixed texts among it.
  std::vector<bool> allowed(count, false);
  std::vector<std::pair<std::string, const Footprint::Written*>> fixed;
  size_t selected = 0, lastList = 0;
  for (const auto& [list, options] : fp.frame) {
    const int64_t option = a_->runtime.Widgets()[list].dropdown.value;
    if (option < 0 || option >= static_cast<int64_t>(options.size())) continue;
    ++selected;
    lastList = list;
    for (const Footprint::Written& w : options[static_cast<size_t>(option)]) {
      allowed[w.widget] = true;
      if (w.fixed) fixed.emplace_back(a_->runtime.Widgets()[list].spec->name + " on option " + std::to_string(option), &w);
    }
  }
  const bool calculator = HasCalculate(a_->runtime.Widgets());
  const Snapshot before = a_->Snap();
  const uint64_t failures = a_->host.null.parseFailures;
  a_->runtime.RunFrame();
  const bool failed = a_->host.null.parseFailures != failures;
  // A frame whose one selected list is on an option that writes nothing (a custom option)
  // and whose parse failed must do exactly what a frame with no list selected does: the value
  // keeps what it held, nothing else runs. The twin gets that frame instead.
  const int64_t option = selected == 1 ? b_->runtime.Widgets()[lastList].dropdown.value : -1;
  const bool instead = failed && selected == 1 && fp.frame.at(lastList)[static_cast<size_t>(option)].empty();
  if (instead) b_->runtime.Widgets()[lastList].dropdown.value = -1;
  b_->runtime.RunFrame();
  if (instead && b_->runtime.Current() == screen) b_->runtime.Widgets()[lastList].dropdown.value = option;
  a_->host.null.escapeHeld = b_->host.null.escapeHeld = false;
  ++frames_;
  const Snapshot after = a_->Snap();
  CheckTwins(instead ? "a frame whose custom parse failed, against one without it" : "a frame");

  if (a_->host.null.quit) {  // the app ended; start it again
    a_->host.null.quit = b_->host.null.quit = false;
    Load("menu");
    return;
  }
  if (a_->runtime.Current() != screen) {
    lastWasFrame_ = false;
    return;
  }
  if (lastWasFrame_ && before != after) Broken("a frame right after a frame changed widgets on " + screen->name + Show(before, after));
  for (size_t i = 0; i < count; ++i) {
    if (before[i + 2] == after[i + 2] || allowed[i]) continue;
    if (selected == 0) {
      Broken("a frame with every drop-down outside its options changed widgets on " + screen->name + Show(before, after));
    }
    Broken("a frame changed " + a_->runtime.Widgets()[i].spec->name + " on " + screen->name +
           ", which no selected option writes" + Show(before, after));
  }
  if (calculator) {
    for (size_t i = 0; i < count; ++i) {
      if (IsAnswer(*a_->runtime.Widgets()[i].spec) && before[i + 2] != after[i + 2]) {
        Broken("a frame changed result label " + a_->runtime.Widgets()[i].spec->name + " on " + screen->name);
      }
    }
  }
  // A frame that ran to its end wrote every fixed text of the selected options.
  if (!failed) {
    const int format = a_->host.null.format == &EnglishFormat() ? 0 : 1;
    for (const auto& [what, w] : fixed) {
      const std::string now = TextOf(a_->runtime.Widgets()[w->widget]);
      if (now != w->text[format]) {
        Broken("after a frame with " + what + ", " + a_->runtime.Widgets()[w->widget].spec->name + " on " + screen->name +
               " shows \"" + now + "\", not \"" + w->text[format] + "\"");
      }
    }
  }
  lastWasFrame_ = true;
}

// On a screen that recomputes as the user types, an edit or a selection may rewrite the
// answers, but nothing else: the answers of `after` are taken as they were.
static void KeepAnswers(Runtime& runtime, const Snapshot& before, Snapshot& after) {
  if (runtime.Current() == nullptr || !runtime.Current()->live) return;
  const std::span<WidgetState> widgets = runtime.Widgets();
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (widgets[i].spec->kind == WidgetKind::Label || widgets[i].spec->kind == WidgetKind::Figure) after[i + 2] = before[i + 2];
  }
}

void ScreenDriver::Type(Choices& c) {
  const std::vector<size_t> inputs = Widgets(a_->runtime, [](const WidgetSpec& s) { return s.kind == WidgetKind::Input; });
  if (inputs.empty()) return Frame(c);
  const size_t field = inputs[c.Below(inputs.size())];
  const std::string text = Text(c, *a_->host.null.format);
  const Snapshot before = a_->Snap();
  const uint64_t failures = a_->host.null.parseFailures;
  a_->runtime.Edit(field, text);
  Snapshot after = a_->Snap();
  if (a_->host.null.parseFailures != failures) {
    b_->runtime.Widgets()[field].input.text = text;  // the text, without the failed parse
  } else {
    b_->runtime.Edit(field, text);
  }
  after[field + 2] = before[field + 2];
  KeepAnswers(a_->runtime, before, after);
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
  const Snapshot before = a_->Snap();
  a_->runtime.Select(list, index);
  b_->runtime.Select(list, index);
  Snapshot after = a_->Snap();
  if (after[list + 2] != "list " + std::to_string(index)) Broken("a selection did not set " + a_->runtime.Widgets()[list].spec->name);
  after[list + 2] = before[list + 2];
  KeepAnswers(a_->runtime, before, after);
  if (before != after) Broken("a selection changed other widgets" + Show(before, after));
  CheckTwins("a selection");
}

void ScreenDriver::Press(Choices& c) {
  std::vector<size_t> buttons = Widgets(a_->runtime, [](const WidgetSpec& s) { return s.kind == WidgetKind::Button; });
  if (buttons.empty()) return Frame(c);
  // Mostly the screen's own buttons, so that screens are used before they are left.
  const std::vector<size_t> own = Widgets(a_->runtime, [](const WidgetSpec& s) {
    return s.kind == WidgetKind::Button && s.action != kGotoPage;
  });
  if (!own.empty() && a_->runtime.Current()->name != "menu" && c.Below(8) != 0) buttons = own;
  const size_t button = buttons[c.Below(buttons.size())];
  const WidgetSpec& spec = *a_->runtime.Widgets()[button].spec;
  if (!IsCalculate(spec)) {
    // Navigation, articles, adverts: a press that stays on the screen changes no widget.
    const ScreenLayout* screen = a_->runtime.Current();
    const std::string action = spec.action;
    const Snapshot before = a_->Snap();
    a_->runtime.Press(button);
    b_->runtime.Press(button);
    if (a_->runtime.Current() == screen) {
      const Snapshot after = a_->Snap();
      if (!std::equal(before.begin() + 2, before.end(), after.begin() + 2, after.end())) {
        Broken(action + " on " + screen->name + " changed widgets" + Show(before, after));
      }
    }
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
  const uint64_t failures = a_->host.null.parseFailures;
  a_->runtime.Press(button);
  b_->runtime.Press(button);
  for (auto& [i, text] : saved) b_->runtime.Widgets()[i].input.text = std::move(text);
  if (a_->host.null.parseFailures != failures) Broken(action + " on " + screen + " parsed a text");
  const Snapshot after = a_->Snap();
  // Only its own result labels change.
  const std::vector<size_t>& results = FootprintOf(screens_, *a_->runtime.Current()).press.at(button);
  for (size_t i = 0; i < a_->runtime.Widgets().size(); ++i) {
    if (before[i + 2] != after[i + 2] && std::find(results.begin(), results.end(), i) == results.end()) {
      Broken(action + " on " + screen + " changed " + a_->runtime.Widgets()[i].spec->name + Show(before, after));
    }
  }
  CheckTwins(action.c_str());
}

}  // namespace engcalc::fuzz
