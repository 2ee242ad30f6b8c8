#include "app/screen.h"

#include <vector>

namespace engcalc {

ScreenLayout RowsLayout(std::string_view name, std::string_view title, ControllerFactory model, RowsView rows) {
  ScreenLayout layout{std::string(name), std::string(title), {model}, {}};
  layout.widgets.reserve(rows.count + 1);
  bool article = false;
  for (size_t k = 0; k < rows.count; ++k) {
    const RowSpec& row = rows[k];
    layout.widgets.push_back(SpecOf(row));
    article = article || row.role == Role::Article;
  }
  if (article) layout.controllers.push_back(Make<Link>);
  layout.controllers.push_back(Make<MainPage>);
  layout.widgets.push_back(MenuButtonSpec());
  return layout;
}

ScreenLayout DeclaredLayout(std::string_view name, std::string_view title, ControllerFactory model, RowsView rows,
                            std::string_view library) {
  ScreenLayout layout = RowsLayout(name, title, model, rows);
  for (size_t k = 0; k < rows.count && !layout.live; ++k) {
    const RowSpec& row = rows[k];
    layout.live = row.kind == WidgetKind::Input && row.reads == RowSpec::Reads::Text;
  }
  layout.library = library;
  return layout;
}

const ScreenLayout& DeclaredLayoutOnce(const ScreenLayout*& made, std::string_view name, std::string_view title,
                                       ControllerFactory model, RowsView rows, std::string_view library) {
  if (made == nullptr) made = new ScreenLayout(DeclaredLayout(name, title, model, rows, library));
  return *made;
}

}  // namespace engcalc
