#include "core/widgets.h"

#include <utility>

namespace engcalc {

WidgetSpec InputSpec(std::string name, std::string caption, std::string editAction) {
  WidgetSpec w;
  w.kind = WidgetKind::Input;
  w.name = std::move(name);
  w.caption = std::move(caption);
  w.action = std::move(editAction);
  return w;
}

WidgetSpec LabelSpec(std::string name, std::string caption, std::string unit) {
  WidgetSpec w;
  w.kind = WidgetKind::Label;
  w.name = std::move(name);
  w.caption = std::move(caption);
  w.unit = std::move(unit);
  return w;
}

WidgetSpec DropdownSpec(std::string name, std::string caption, std::vector<std::string> options) {
  WidgetSpec w;
  w.kind = WidgetKind::Dropdown;
  w.name = std::move(name);
  w.caption = std::move(caption);
  w.options = std::move(options);
  return w;
}

WidgetSpec ButtonSpec(std::string caption, std::string action, std::string argument) {
  WidgetSpec w;
  w.kind = WidgetKind::Button;
  w.caption = std::move(caption);
  w.action = std::move(action);
  w.argument = std::move(argument);
  return w;
}

WidgetSpec HeadingSpec(std::string text) {
  WidgetSpec w;
  w.caption = std::move(text);
  w.heading = true;
  return w;
}

WidgetSpec NoteSpec(std::string text) {
  WidgetSpec w;
  w.caption = std::move(text);
  return w;
}

WidgetSpec MenuButtonSpec() { return ButtonSpec("Menu", "MANU_ACTION_GotoPage", "menu"); }

}  // namespace engcalc
