// The widgets a controller sees, and the layout that describes a screen. Widgets are plain
// state: the runtime owns them, the host shows them, controllers read and write them. No
// widget knows its host.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engcalc {

// An editable text; the layout binds its edit event to an operation. `problem` is the sentence
// that says why its text makes the screen's inputs invalid (empty when it does not), for a host
// that shows it beside the field; the text itself never changes for it.
struct InputField {
  std::string text;
  std::string problem = {};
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

// A picture the page draws from a text of drawing commands (one command a line); other hosts
// keep the text and show nothing.
struct Figure {
  std::string text;
};

enum class WidgetKind { Input, Label, Dropdown, Button, Caption, Figure };

// What a button is for, so that a host can present it without knowing its operation: the
// calculation of its screen, the way back to the menu, a way to another screen, an advert, an
// article.
enum class Role { None, Primary, Back, Navigate, Advert, Article };

// One preset option of a drop-down: its index among the options, the value it stands for, and
// its stored text (exactly as shown, trailing zeros kept, written with a ".").
struct PresetOption {
  int64_t index;
  float value;
  std::string_view text;
};

// One entry of a layout, in display order. Which members matter depends on the kind:
//   Input    name, caption, action (the operation its edit event calls); a field read in the
//            unit that a drop-down chooses: target (that drop-down's name) and options (the
//            unit for each of its options)
//   Label    name, caption, unit (a caption shown after the label's text), suffix (the fixed
//            unit the label's own text ends in, such as "kg", so a host may set it apart),
//            target (when the label's text is the unit of another row: that row's name), main
//            (one of the answers the screen is mostly for, which a host may keep in view)
//   Dropdown name, caption, options, action (the operation its selection event calls; may be
//            empty); a preset drop-down also presets (its options' values), customIndex (the
//            option that reads the input instead; -1 for none) and target (that input's name)
//   Button   caption, action, argument, role
//   Caption  caption (a heading when `heading` is set, otherwise a note)
//   Figure   name, caption (the text alternative), argument (the initial figure text)
struct WidgetSpec {
  WidgetKind kind = WidgetKind::Caption;
  std::string name;
  std::string caption;
  std::string action;
  std::string argument;
  std::string unit;
  std::string suffix;
  std::vector<std::string> options;
  std::vector<PresetOption> presets;
  int64_t customIndex = -1;
  std::string target;
  bool heading = false;
  Role role = Role::None;
  // A widget that one mode of its screen uses: shown only while the drop-down `shownWith`
  // has an index whose bit is set in `shownFor`. Empty: always shown. How it is shown is the
  // host's affair; the widget works the same either way.
  std::string shownWith = {};
  uint32_t shownFor = 0;
  bool main = false;
};

// The helpers take views, so that a layout's call sites stay small: the texts are copied into
// the entry in one place. They do not throw (running out of memory while building the
// layouts ends the app), which spares every layout entry an unwinding path.
WidgetSpec InputSpec(std::string_view name, std::string_view caption, std::string_view editAction) noexcept;
WidgetSpec LabelSpec(std::string_view name, std::string_view caption, std::string_view unit = {}) noexcept;
WidgetSpec DropdownSpec(std::string_view name, std::string_view caption, std::vector<std::string> options) noexcept;
WidgetSpec DropdownSpec(std::string_view name, std::string_view caption,
                        std::initializer_list<std::string_view> options) noexcept;
WidgetSpec ButtonSpec(std::string_view caption, std::string_view action, std::string_view argument = {},
                      Role role = Role::None) noexcept;

// The operation that loads the screen its button names (MainPage binds it), and the menu's name.
inline constexpr std::string_view kGotoPage = "MANU_ACTION_GotoPage";
inline constexpr std::string_view kMenuScreen = "menu";

// The button back to the menu that every working screen carries.
WidgetSpec MenuButtonSpec() noexcept;

// The words a host uses for a kind and a role ("input", "primary"; "" for Role::None), so that
// no host restates the enumerations by number.
std::string_view KindName(WidgetKind kind) noexcept;
std::string_view RoleName(Role role) noexcept;

}  // namespace engcalc
