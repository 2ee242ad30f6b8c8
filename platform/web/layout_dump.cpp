// Writes every screen for the page's build, as JSON: each screen's layout document
// (layout_document.h) with the state it starts in (the texts and indices of its widgets and
// how many banners its start shows), its labels' texts once it runs, and the address each of
// its article buttons opens. The
// page draws a screen from this before the WebAssembly module has arrived, and the module then
// takes over the same elements, so both must come from the same layouts: the build runs this
// program, compiled from the same sources, and tools/build-site.mjs builds the site from it.
//
//   layout_dump FILE
//
//   {"screens":[{"layout":{…}, "start":{"texts":{"3":"0"}, "indices":{"5":2}, "banners":1},
//                "running":{"3":"kcal/kg"}, "opens":{"aircylinder":"/13?category=7"},
//                "varies":true}, …]}
//
// A screen whose start state depends on the number format or the platform (a number in a
// label, a control shown only on Android) is marked "varies": the page waits for the module
// before it draws that one.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/registry.h"
#include "core/number_format.h"
#include "platform/null_host.h"
#include "platform/runtime.h"
#include "platform/web/layout_document.h"

namespace {

using namespace engcalc;

// The screen's start under `format`, on Android or not: its widgets' texts and indices, and
// the banners shown. Empty when the screen does not load.
std::string Start(const ScreenLayout& layout, const NumberFormat& format, bool android) {
  int banners = 0;
  NullHost host([&banners](std::string_view line) {
    if (line.starts_with("@ads load banner ")) ++banners;
    if (line.starts_with("@ads destroy banner ")) --banners;
  });
  host.format = &format;
  host.android = android;
  Runtime runtime(AllScreens(), host);
  if (!runtime.Load(layout.name)) return {};
  std::string texts, indices;
  const auto widgets = runtime.Widgets();
  for (size_t i = 0; i < widgets.size(); ++i) {
    const WidgetState& widget = widgets[i];
    const std::string* text = nullptr;
    switch (widget.spec->kind) {
      case WidgetKind::Input: text = &widget.input.text; break;
      case WidgetKind::Label: text = &widget.label.text; break;
      case WidgetKind::Figure: text = &widget.figure.text; break;
      case WidgetKind::Dropdown:
        if (widget.dropdown.value != 0) {
          indices += (indices.empty() ? "\"" : ",\"") + std::to_string(i) + "\":" + std::to_string(widget.dropdown.value);
        }
        break;
      default: break;
    }
    if (text != nullptr && !text->empty()) {
      texts += (texts.empty() ? "\"" : ",\"") + std::to_string(i) + "\":" + JsonString(*text);
    }
  }
  return "{\"texts\":{" + texts + "},\"indices\":{" + indices + "},\"banners\":" + std::to_string(banners) + "}";
}

// The labels' texts once the screen runs (after its first frame), as {"INDEX":"TEXT",…}: a
// label that a frame writes (the unit of another row) is searched by what it shows.
std::string Running(const ScreenLayout& layout) {
  NullHost host;
  Runtime runtime(AllScreens(), host);
  std::string out;
  if (!runtime.Load(layout.name)) return "{}";
  runtime.RunFrame();
  const auto widgets = runtime.Widgets();
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (widgets[i].spec->kind != WidgetKind::Label || widgets[i].label.text.empty()) continue;
    out += (out.empty() ? "\"" : ",\"") + std::to_string(i) + "\":" + JsonString(widgets[i].label.text);
  }
  return "{" + out + "}";
}

// What each article button of the screen opens, as {"ACTION":"ADDRESS",…}.
std::string Opens(const ScreenLayout& layout) {
  std::string out;
  for (const WidgetSpec& spec : layout.widgets) {
    if (spec.kind != WidgetKind::Button || spec.role != Role::Article) continue;
    std::string address;
    NullHost host([&address](std::string_view line) {
      if (line.starts_with("@url ")) address = line.substr(5);
    });
    Runtime runtime(AllScreens(), host);
    if (!runtime.Load(layout.name)) continue;
    const auto button = runtime.FindButton(spec.action, std::nullopt);
    if (!button) continue;
    runtime.Press(*button);
    if (address.empty()) continue;
    out += (out.empty() ? "" : ",") + JsonString(spec.action) + ":" + JsonString(address);
  }
  return "{" + out + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: layout_dump FILE\n", stderr);
    return 2;
  }
  const NumberFormat* german = FindNumberFormat("de");
  std::string out = "{\"screens\":[";
  bool first = true;
  for (const ScreenLayout* layout : AllScreens()) {
    const std::string start = Start(*layout, EnglishFormat(), false);
    if (start.empty()) {
      std::fprintf(stderr, "layout_dump: screen %s does not load\n", layout->name.c_str());
      return 1;
    }
    const bool varies = (german != nullptr && Start(*layout, *german, false) != start) ||
                        Start(*layout, EnglishFormat(), true) != start;
    out += first ? "\n" : ",\n";
    first = false;
    out += "{\"layout\":" + LayoutDocument(*layout) + ",\"start\":" + start + ",\"running\":" + Running(*layout) +
           ",\"opens\":" + Opens(*layout);
    if (varies) out += ",\"varies\":true";
    out += "}";
  }
  out += "\n]}\n";
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "layout_dump: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
