#include "platform/web/layout_document.h"

#include "app/figures/plots.h"

namespace engcalc {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<') {
      // By hand, not by printf, whose formatting would be most of this writer in the module.
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

// ,"key":"text" when the text is not empty.
void Text(std::string& out, std::string_view key, std::string_view text) {
  if (text.empty()) return;
  out += ",\"";
  out += key;
  out += "\":";
  out += JsonString(text);
}

void Number(std::string& out, std::string_view key, long long value) {
  out += ",\"";
  out += key;
  out += "\":";
  out += std::to_string(value);
}

// The box a figure is drawn in (plots.h), for the page's drawing and the room it keeps.
void FigureBoxField(std::string& out) {
  const FigureBox& box = kFigureBox;
  out += ",\"box\":{\"width\":" + std::to_string(box.width) + ",\"margin\":" + std::to_string(box.margin) +
         ",\"plotHeight\":" + std::to_string(box.plotHeight) + ",\"plotLeft\":" + std::to_string(box.plotLeft) +
         ",\"plotRight\":" + std::to_string(box.plotRight) + ",\"plotTop\":" + std::to_string(box.plotTop) +
         ",\"plotBottom\":" + std::to_string(box.plotBottom) + "}";
}

void WriteWidget(std::string& out, const WidgetSpec& s) {
  out += "{\"kind\":" + JsonString(KindName(s.kind));
  Text(out, "role", RoleName(s.role));
  Text(out, "name", s.name);
  Text(out, "caption", s.caption);
  Text(out, "action", s.action);
  Text(out, "argument", s.argument);
  Text(out, "unit", s.unit);
  Text(out, "suffix", s.suffix);
  Text(out, "target", s.target);
  if (s.customIndex != -1) Number(out, "custom", s.customIndex);
  if (s.heading) out += ",\"heading\":true";
  if (s.main) out += ",\"main\":true";
  if (!s.shownWith.empty()) {
    Text(out, "shownWith", s.shownWith);
    Number(out, "shownFor", s.shownFor);
  }
  if (!s.options.empty()) {
    out += ",\"options\":[";
    for (size_t i = 0; i < s.options.size(); ++i) out += (i ? "," : "") + JsonString(s.options[i]);
    out += "]";
  }
  if (s.kind == WidgetKind::Figure) FigureBoxField(out);
  out += "}";
}

}  // namespace

std::string LayoutDocument(const ScreenLayout& layout) {
  std::string out = "{\"name\":" + JsonString(layout.name) + ",\"title\":" + JsonString(layout.title);
  Text(out, "library", layout.library);
  out += ",\"widgets\":[";
  for (size_t i = 0; i < layout.widgets.size(); ++i) {
    if (i) out += ",";
    WriteWidget(out, layout.widgets[i]);
  }
  return out + "]}";
}

}  // namespace engcalc
