// A declared screen's layout (core/declaration.h): its rows, then the menu button. Its
// controllers, in hook order: the model, Link when a row opens an article, and MainPage. A
// screen whose inputs are Fields is live; a model that computes with a library a host may load
// apart names it as `static constexpr std::string_view kLibrary`.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "app/link.h"
#include "app/main_page.h"
#include "core/declaration.h"
#include "core/layout.h"

namespace engcalc {

// A screen's rows as its layout reads them: how many there are, and the k-th as a RowSpec
// (each model's Row type has members of its own, so the rows are reached through `at`).
struct RowsView {
  const void* rows = nullptr;
  size_t count = 0;
  const RowSpec& (*at)(const void* rows, size_t k) = nullptr;

  const RowSpec& operator[](size_t k) const { return at(rows, k); }
};

template <class R>
RowsView ViewOf(std::span<const R> rows) {
  return {rows.data(), rows.size(), [](const void* first, size_t k) -> const RowSpec& { return static_cast<const R*>(first)[k]; }};
}

// A screen's layout from rows: their widgets, then the menu button; its controllers `model`,
// Link when a row opens an article, and MainPage.
ScreenLayout RowsLayout(std::string_view name, std::string_view title, ControllerFactory model, RowsView rows);

// The layout of a declared screen: RowsLayout, live when an input is read as text, with the
// library its model computes with (empty: none).
ScreenLayout DeclaredLayout(std::string_view name, std::string_view title, ControllerFactory model, RowsView rows,
                            std::string_view library);

// The one layout of the screen whose model is M, made on first use. What differs from screen to
// screen is passed to one function, so that each screen adds only this call to the program.
// (Made into `made`, kept for the program's life: each screen adds no destructor to run at exit.)
const ScreenLayout& DeclaredLayoutOnce(const ScreenLayout*& made, std::string_view name, std::string_view title,
                                       ControllerFactory model, RowsView rows, std::string_view library);

template <class M>
const ScreenLayout& ScreenOf(std::string_view name, std::string_view title) {
  std::string_view library;
  if constexpr (requires { M::kLibrary; }) library = M::kLibrary;
  static const ScreenLayout* layout = nullptr;
  return DeclaredLayoutOnce(layout, name, title, Make<M>, ViewOf(M::Rows()), library);
}

}  // namespace engcalc
