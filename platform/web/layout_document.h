// The layout document: a screen's layout as one JSON object, the one format in which the page
// learns of a screen. The build writes every screen's (layout_dump.cpp) and the running app
// sends each screen it loads (web_host.cpp); the page draws both with one renderer
// (site/page/render.js), and two screens are the same when their documents are.
//
//   {"name":…, "title":…, "library":…, "widgets":[{"kind":…, "role":…, "caption":…, …}]}
//
// Empty texts and default values are left out; the renderer supplies them. A new field of a
// widget's layout is one line in WriteWidget and one in the renderer's ENTRY.
#pragma once

#include <string>
#include <string_view>

#include "core/layout.h"

namespace engcalc {

// `text` as a JSON string, quoted; controls and '<' as \u00XX, so that the text may stand
// inside a <script> or an HTML attribute's JSON.
std::string JsonString(std::string_view text);

// The screen's layout document.
std::string LayoutDocument(const ScreenLayout& layout);

}  // namespace engcalc
