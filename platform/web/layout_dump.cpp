// Writes every screen as the page first draws it, as JSON: its name and title, each widget's
// layout entry (kind and role by name, the texts the page builds from, the options) with the
// text or index the screen starts with, and how many banners its start shows. The page draws a
// screen from this before the WebAssembly module has arrived, and the module then takes over
// the same elements (site/app.js), so both must come from the same layouts: the build runs this
// program, compiled from the same sources, and writes its output into the page.
//
//   layout_dump FILE
//
// A screen whose start state depends on the number format or the platform (a number in a
// label, a control shown only on Android) is marked "varies": the page waits for the module
// before it draws that one. '<' is written as \u003c, so the text may stand inside a <script>.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/registry.h"
#include "core/number_format.h"
#include "platform/null_host.h"
#include "platform/runtime.h"

namespace {

using namespace engcalc;

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void Field(std::string& out, std::string_view key, std::string_view value) {
  if (value.empty()) return;
  out += ",";
  out += Json(key);
  out += ":";
  out += Json(value);
}

// The screen as it starts under `format`, on Android or not: its widgets with their start
// state, and the banners shown.
std::string Screen(const ScreenLayout& layout, const NumberFormat& format, bool android) {
  int banners = 0;
  NullHost host([&banners](std::string_view line) {
    if (line.starts_with("@ads load banner ")) ++banners;
    if (line.starts_with("@ads destroy banner ")) --banners;
  });
  host.format = &format;
  host.android = android;
  Runtime runtime(AllScreens(), host);
  if (!runtime.Load(layout.name)) return {};
  std::string out = "{" + Json("name") + ":" + Json(layout.name) + "," + Json("title") + ":" + Json(layout.title);
  out += ",\"banners\":" + std::to_string(banners) + ",\"widgets\":[";
  bool first = true;
  for (const WidgetState& widget : runtime.Widgets()) {
    const WidgetSpec& s = *widget.spec;
    out += first ? "\n{" : ",\n{";
    first = false;
    out += Json("kind") + ":" + Json(KindName(s.kind));
    Field(out, "role", RoleName(s.role));
    Field(out, "name", s.name);
    Field(out, "caption", s.caption);
    Field(out, "action", s.action);
    Field(out, "argument", s.argument);
    Field(out, "unit", s.unit);
    Field(out, "suffix", s.suffix);
    Field(out, "target", s.target);
    if (s.customIndex != -1) out += ",\"custom\":" + std::to_string(s.customIndex);
    if (s.heading) out += ",\"heading\":true";
    if (!s.shownWith.empty()) {
      Field(out, "shownWith", s.shownWith);
      out += ",\"shownFor\":" + std::to_string(s.shownFor);
    }
    if (!s.options.empty()) {
      out += ",\"options\":[";
      for (size_t i = 0; i < s.options.size(); ++i) out += (i ? "," : "") + Json(s.options[i]);
      out += "]";
    }
    switch (s.kind) {
      case WidgetKind::Input: Field(out, "text", widget.input.text); break;
      case WidgetKind::Label: Field(out, "text", widget.label.text); break;
      case WidgetKind::Figure: Field(out, "text", widget.figure.text); break;
      case WidgetKind::Dropdown:
        if (widget.dropdown.value != 0) out += ",\"index\":" + std::to_string(widget.dropdown.value);
        break;
      default: break;
    }
    out += "}";
  }
  return out + "]}";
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
    std::string screen = Screen(*layout, EnglishFormat(), false);
    if (screen.empty()) {
      std::fprintf(stderr, "layout_dump: screen %s does not load\n", layout->name.c_str());
      return 1;
    }
    const bool varies = (german != nullptr && Screen(*layout, *german, false) != screen) ||
                        Screen(*layout, EnglishFormat(), true) != screen;
    if (varies) screen.insert(screen.size() - 1, ",\"varies\":true");
    out += first ? "\n" : ",\n";
    first = false;
    out += screen;
  }
  out += "\n]}\n";
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "layout_dump: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
