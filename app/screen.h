// A declared screen's layout (core/declaration.h): its rows, then the menu button. Its
// controllers, in hook order: the model, Link when a row opens an article, and MainPage. A
// screen whose inputs are Fields is live; a model that computes with a library a host may load
// apart names it as `static constexpr std::string_view kLibrary`.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "app/link.h"
#include "app/main_page.h"
#include "core/declaration.h"
#include "core/layout.h"

namespace engcalc {

// A screen's layout from rows: their widgets, then the menu button; its controllers `model`,
// Link when a row opens an article, and MainPage.
template <class R>
ScreenLayout RowsLayout(std::string_view name, std::string_view title, ControllerFactory model,
                        std::span<const R> rows) {
  ScreenLayout layout{std::string(name), std::string(title), {model}, WidgetsOf(rows)};
  const bool article = std::any_of(rows.begin(), rows.end(), [](const RowSpec& row) { return row.role == Role::Article; });
  if (article) layout.controllers.push_back(Make<Link>);
  layout.controllers.push_back(Make<MainPage>);
  layout.widgets.push_back(MenuButtonSpec());
  return layout;
}

template <class M>
ScreenLayout DeclaredLayout(std::string_view name, std::string_view title) {
  ScreenLayout layout = RowsLayout(name, title, Make<M>, M::Rows());
  layout.live = std::any_of(M::Rows().begin(), M::Rows().end(), [](const RowSpec& row) {
    return row.kind == WidgetKind::Input && row.reads == RowSpec::Reads::Text;
  });
  if constexpr (requires { M::kLibrary; }) layout.library = M::kLibrary;
  return layout;
}

// The one layout of the screen whose model is M, made on first use.
template <class M>
const ScreenLayout& ScreenOf(std::string_view name, std::string_view title) {
  static const ScreenLayout layout = DeclaredLayout<M>(name, title);
  return layout;
}

}  // namespace engcalc
