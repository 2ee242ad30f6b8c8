// The browser host: runs the app's screens in the page. The page (site/page/) builds the DOM
// from the layout document this host sends, forwards widget events and animation frames here, and
// receives only the widget texts that changed since it last drew them. Everything that is
// specific to the browser stays in this file and in the page; the runtime and the screens are
// the same as in engcalc.
//
// Texts from the page arrive as a pointer into the module's heap and a length in bytes (the page
// allocates them with malloc), never through the WebAssembly stack: a text of any length, NUL
// bytes included, reaches the app whole, as a script's text reaches it in engcalc.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/registry.h"
#include "core/number_rules.h"
#include "platform/runtime.h"
#include "platform/web/layout_document.h"
#include "platform/web/web_ads.h"

// Calls into the page (site/page/host.js, object `Module.page`). A screen goes as its layout
// document (layout_document.h), the same the build writes for the page's first paint.
EM_JS(void, engcalc_js_show_screen, (const char* document), { Module.page.showScreen(UTF8ToString(document)); });
// A text with its length: an input's text may hold a NUL. (UTF8Decoder is the module's own.)
EM_JS(void, engcalc_js_show_text, (int widget, const char* text, size_t length), {
  Module.page.showText(widget, UTF8Decoder.decode(HEAPU8.subarray(text, text + length)));
});
// The sentence that says why an input's text makes the screen's inputs invalid; "" when none.
EM_JS(void, engcalc_js_show_problem, (int widget, const char* text, size_t length), {
  Module.page.showProblem(widget, UTF8Decoder.decode(HEAPU8.subarray(text, text + length)));
});
EM_JS(void, engcalc_js_show_index, (int widget, double index), { Module.page.showIndex(widget, index); });
EM_JS(int, engcalc_js_is_android, (), { return Module.page.isAndroid() ? 1 : 0; });
EM_JS(void, engcalc_js_quit, (), { Module.page.quit(); });
EM_JS(void, engcalc_js_open_url, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(void, engcalc_js_log, (const char* line), { console.log(UTF8ToString(line)); });
// A parse failure is routine (a half-typed number); it goes to the verbose level of the console.
EM_JS(void, engcalc_js_debug, (const char* line), { console.debug(UTF8ToString(line)); });

namespace engcalc {
namespace {

// A text the page passed in: `length` bytes at `text`.
std::string_view PageText(const char* text, size_t length) {
  return text != nullptr ? std::string_view(text, length) : std::string_view();
}

class WebHost final : public Host {
 public:
  WebHost() : runtime_(AllScreens(), *this) {}

  Runtime& runtime() { return runtime_; }
  WebAds& ads() { return ads_; }
  void SetFormat(NumberFormat format) { format_ = std::move(format); }
  void SetPrecision(Precision precision) { precision_ = precision; }
  void SetEscapeHeld(bool held) { escapeHeld_ = held; }

  bool IsAndroid() const override { return engcalc_js_is_android() != 0; }
  bool KeyHeld(Key key) const override { return key == Key::Escape && escapeHeld_; }
  void Quit() override { engcalc_js_quit(); }
  void OpenUrl(std::string_view url) override { engcalc_js_open_url(std::string(url).c_str()); }
  void Log(std::string_view line) override { engcalc_js_log(std::string(line).c_str()); }
  const NumberFormat& Format() const override { return format_; }
  Precision ResultPrecision() const override { return precision_; }
  AdsSdk& Ads() override { return ads_; }
  void ParseFailed(const ParseError& error, std::string_view where) override {
    // A custom preset that does not parse fails in every frame: say so once, until the
    // failure changes or another screen loads.
    const char* kind = error.kind == ParseError::Kind::Format ? "format" : "overflow";
    std::string line = "parse " + std::string(kind) + " error in " + std::string(where) + ": \"" + error.text + "\"";
    if (line == lastFailure_) return;
    engcalc_js_debug(line.c_str());
    lastFailure_ = std::move(line);
  }

  // Sends the new screen's layout document to the page, then draws its widgets' initial texts.
  void ScreenLoaded() override {
    engcalc_js_show_screen(LayoutDocument(*runtime_.Current()).c_str());
    lastFailure_.clear();
    shownText_.assign(runtime_.Widgets().size(), std::string());
    shownProblem_.assign(runtime_.Widgets().size(), std::string());
    shownIndex_.assign(runtime_.Widgets().size(), 0);
    drawn_ = false;
    Draw();
  }

  // Sends the page every widget text or index that differs from what it shows.
  void Draw() {
    std::span<WidgetState> widgets = runtime_.Widgets();
    for (size_t i = 0; i < widgets.size(); ++i) {
      const WidgetState& w = widgets[i];
      const int index = static_cast<int>(i);
      switch (w.spec->kind) {
        case WidgetKind::Input:
          DrawText(index, w.input.text);
          if (shownProblem_[i] != w.input.problem) {
            shownProblem_[i] = w.input.problem;
            engcalc_js_show_problem(index, w.input.problem.data(), w.input.problem.size());
          }
          break;
        case WidgetKind::Label: DrawText(index, w.label.text); break;
        case WidgetKind::Figure: DrawText(index, w.figure.text); break;
        case WidgetKind::Dropdown:
          if (!drawn_ || shownIndex_[i] != w.dropdown.value) {
            shownIndex_[i] = w.dropdown.value;
            engcalc_js_show_index(index, static_cast<double>(w.dropdown.value));
          }
          break;
        default: break;
      }
    }
    drawn_ = true;
  }

  // The page already shows `text` in input `widget` (the user typed it).
  void Typed(size_t widget, const std::string& text) {
    if (widget < shownText_.size()) shownText_[widget] = text;
  }
  void Chose(size_t widget, int64_t index) {
    if (widget < shownIndex_.size()) shownIndex_[widget] = index;
  }

 private:
  void DrawText(int index, const std::string& text) {
    std::string& shown = shownText_[static_cast<size_t>(index)];
    if (drawn_ && shown == text) return;
    shown = text;
    engcalc_js_show_text(index, text.data(), text.size());
  }

  WebAds ads_;
  NumberFormat format_;
  Precision precision_ = Precision::Standard;
  bool escapeHeld_ = false;
  Runtime runtime_;
  std::vector<std::string> shownText_;
  std::vector<std::string> shownProblem_;  // each input's problem as the page shows it
  std::vector<int64_t> shownIndex_;
  bool drawn_ = false;
  std::string lastFailure_;
};

WebHost& TheHost() {
  static WebHost host;
  return host;
}

// The texts a warm-up types into every input field of a screen, one pass each (see engcalc_warm):
// a first digit, a typical number and a large one, so that the screen's answers, its messages
// and its figure are all computed once.
constexpr std::string_view kWarmTexts[] = {"1", "12.5", "380"};

// The host of a warm-up's runtime: the page's number format and precision, and nothing shown,
// opened, logged or advertised.
class OffHost final : public Host {
 public:
  bool IsAndroid() const override { return false; }
  bool KeyHeld(Key) const override { return false; }
  void Quit() override {}
  void OpenUrl(std::string_view) override {}
  void Log(std::string_view) override {}
  const NumberFormat& Format() const override { return TheHost().Format(); }
  Precision ResultPrecision() const override { return TheHost().ResultPrecision(); }
  AdsSdk& Ads() override { return ads_; }
  void ParseFailed(const ParseError&, std::string_view) override {}

 private:
  class NoAds final : public AdsSdk {
    void Initialise(std::function<void(int status)>) override {}
    Handle CreateBanner(std::string_view, BannerSize, Position) override { return 0; }
    void DestroyBanner(Handle) override {}
    Handle CreateInterstitial(std::string_view) override { return 0; }
    Request BuildRequest() override { return {}; }
    void LoadBanner(Handle, const Request&) override {}
    void LoadInterstitial(Handle, const Request&) override {}
    bool IsLoaded(Handle) override { return false; }
    void ShowInterstitial(Handle) override {}
  };
  NoAds ads_;
};

bool IsWidget(int widget) { return widget >= 0 && static_cast<size_t>(widget) < TheHost().runtime().Widgets().size(); }

}  // namespace
}  // namespace engcalc

// The page's calls into the app. Widget numbers are indices into the current screen's layout.
extern "C" {

// The number format (decimal and group symbols); call before the first screen and whenever the
// preferred format changes.
EMSCRIPTEN_KEEPALIVE void engcalc_set_format(const char* decimal, size_t decimalLength, const char* group,
                                             size_t groupLength) {
  engcalc::NumberFormat format;
  format.decimal = engcalc::PageText(decimal, decimalLength);
  format.group = engcalc::PageText(group, groupLength);
  engcalc::TheHost().SetFormat(format);
}

// The precision setting: 0 standard (the screens' roundings to hundredths, the start), 1 all
// (those roundings skipped). Like the number format it applies from the next calculation on;
// answers on screen stay as they were computed. Returns 1 when set, 0 (and nothing changes)
// for any other value.
EMSCRIPTEN_KEEPALIVE int engcalc_set_precision(int precision) {
  if (precision != 0 && precision != 1) return 0;
  engcalc::TheHost().SetPrecision(precision == 1 ? engcalc::Precision::All : engcalc::Precision::Standard);
  return 1;
}

// Loads a screen by name; 0 (and the current screen stays) when there is no such screen.
EMSCRIPTEN_KEEPALIVE int engcalc_open(const char* name, size_t length) {
  return engcalc::TheHost().runtime().Load(engcalc::PageText(name, length)) ? 1 : 0;
}

// The library module the screen computes with, which the page loads before it opens the screen
// (see ScreenLayout::library), as a NUL-terminated name; NULL when it needs none or there is no
// such screen.
EMSCRIPTEN_KEEPALIVE const char* engcalc_library(const char* name, size_t length) {
  static std::string library;
  const engcalc::ScreenLayout* screen = engcalc::TheHost().runtime().FindScreen(engcalc::PageText(name, length));
  if (screen == nullptr || screen->library.empty()) return nullptr;
  library = std::string(screen->library);
  return library.c_str();
}

// Runs one frame; `escape` tells whether the back key is held in it.
EMSCRIPTEN_KEEPALIVE void engcalc_frame(int escape) {
  engcalc::WebHost& host = engcalc::TheHost();
  host.SetEscapeHeld(escape != 0);
  host.runtime().RunFrame();
  host.SetEscapeHeld(false);
  host.Draw();
}

EMSCRIPTEN_KEEPALIVE void engcalc_edit(int widget, const char* text, size_t length) {
  if (!engcalc::IsWidget(widget)) return;
  engcalc::WebHost& host = engcalc::TheHost();
  std::string typed(engcalc::PageText(text, length));
  host.Typed(static_cast<size_t>(widget), typed);
  host.runtime().Edit(static_cast<size_t>(widget), std::move(typed));
  host.Draw();
}

EMSCRIPTEN_KEEPALIVE void engcalc_select(int widget, int index) {
  if (!engcalc::IsWidget(widget)) return;
  engcalc::WebHost& host = engcalc::TheHost();
  host.Chose(static_cast<size_t>(widget), index);
  host.runtime().Select(static_cast<size_t>(widget), index);
  host.Draw();
}

EMSCRIPTEN_KEEPALIVE void engcalc_press(int widget) {
  if (!engcalc::IsWidget(widget)) return;
  engcalc::WebHost& host = engcalc::TheHost();
  host.runtime().Press(static_cast<size_t>(widget));
  host.Draw();
}

// Whether a text reads as a number in the current format, as the screens parse their fields:
// 0 it does, 1 it is no number, 2 it is too large. The page marks a field by it.
EMSCRIPTEN_KEEPALIVE int engcalc_reads(const char* text, size_t length) {
  try {
    engcalc::ParseNumber(engcalc::PageText(text, length), engcalc::TheHost().Format());
    return 0;
  } catch (const engcalc::ParseError& error) {
    return error.kind == engcalc::ParseError::Kind::Format ? 1 : 2;
  }
}

// One pass of the current screen's warm-up: the screen loaded afresh in a runtime of its own,
// with no display, the pass's text typed into each of its input fields and a frame after each.
// The browser compiles a module's functions when they are first called, which would otherwise
// fall on the user's first keystroke; the page runs the passes while it is idle. The screen on
// the page is not touched. Returns 1 while passes remain after `pass`, 0 after the last.
EMSCRIPTEN_KEEPALIVE int engcalc_warm(int pass) {
  const engcalc::ScreenLayout* shown = engcalc::TheHost().runtime().Current();
  if (shown == nullptr || pass < 0 || static_cast<size_t>(pass) >= std::size(engcalc::kWarmTexts)) return 0;
  static engcalc::OffHost off;
  static engcalc::Runtime warm(engcalc::AllScreens(), off);
  if (warm.Load(shown->name)) {
    for (size_t i = 0; i < warm.Widgets().size(); ++i) {
      if (warm.Widgets()[i].spec->kind != engcalc::WidgetKind::Input) continue;
      warm.Edit(i, std::string(engcalc::kWarmTexts[pass]));
      warm.RunFrame();
    }
  }
  return static_cast<size_t>(pass) + 1 < std::size(engcalc::kWarmTexts) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void engcalc_ad_loaded(int interstitial) { engcalc::TheHost().ads().Loaded(interstitial); }

}  // extern "C"
