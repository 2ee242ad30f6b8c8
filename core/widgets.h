// The widgets a controller sees, and the layout that describes a screen. Widgets are plain
// state: the runtime owns them, the host shows them, controllers read and write them. No
// widget knows its host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engcalc {

// An editable text; the layout binds its edit event to an operation.
struct InputField {
  std::string text;
};

// A text label.
struct Label {
  std::string text;
};

// A drop-down list; its option captions belong to the layout. `value` is the 0-based index of
// the selected option and may lie outside the options.
struct Dropdown {
  int64_t value = 0;
};

enum class WidgetKind { Input, Label, Dropdown, Button, Caption };

// One entry of a layout, in display order. Which members matter depends on the kind:
//   Input    name, caption, action (the operation its edit event calls)
//   Label    name, caption, unit (a caption shown after the label's text)
//   Dropdown name, caption, options
//   Button   caption, action, argument
//   Caption  caption (a heading when `heading` is set, otherwise a note)
struct WidgetSpec {
  WidgetKind kind = WidgetKind::Caption;
  std::string name;
  std::string caption;
  std::string action;
  std::string argument;
  std::string unit;
  std::vector<std::string> options;
  bool heading = false;
};

WidgetSpec InputSpec(std::string name, std::string caption, std::string editAction);
WidgetSpec LabelSpec(std::string name, std::string caption, std::string unit = {});
WidgetSpec DropdownSpec(std::string name, std::string caption, std::vector<std::string> options);
WidgetSpec ButtonSpec(std::string caption, std::string action, std::string argument = {});
WidgetSpec HeadingSpec(std::string text);
WidgetSpec NoteSpec(std::string text);

// The button back to the menu that every working screen carries.
WidgetSpec MenuButtonSpec();

}  // namespace engcalc
