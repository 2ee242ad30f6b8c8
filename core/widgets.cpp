#include "core/widgets.h"

#include <utility>

namespace engcalc {

namespace {

WidgetSpec Named(WidgetKind kind, std::string_view name, std::string_view caption) noexcept {
  WidgetSpec w;
  w.kind = kind;
  w.name = name;
  w.caption = caption;
  return w;
}

}  // namespace

WidgetSpec InputSpec(std::string_view name, std::string_view caption, std::string_view editAction) noexcept {
  WidgetSpec w = Named(WidgetKind::Input, name, caption);
  w.action = editAction;
  return w;
}

WidgetSpec LabelSpec(std::string_view name, std::string_view caption, std::string_view unit) noexcept {
  WidgetSpec w = Named(WidgetKind::Label, name, caption);
  w.unit = unit;
  return w;
}

WidgetSpec DropdownSpec(std::string_view name, std::string_view caption, std::vector<std::string> options) noexcept {
  WidgetSpec w = Named(WidgetKind::Dropdown, name, caption);
  w.options = std::move(options);
  return w;
}

WidgetSpec DropdownSpec(std::string_view name, std::string_view caption,
                        std::initializer_list<std::string_view> options) noexcept {
  return DropdownSpec(name, caption, std::vector<std::string>(options.begin(), options.end()));
}

WidgetSpec ButtonSpec(std::string_view caption, std::string_view action, std::string_view argument,
                      Role role) noexcept {
  WidgetSpec w = Named(WidgetKind::Button, {}, caption);
  w.action = action;
  w.argument = argument;
  w.role = role;
  return w;
}

WidgetSpec MenuButtonSpec() noexcept { return ButtonSpec("Menu", kGotoPage, kMenuScreen, Role::Back); }

std::string_view KindName(WidgetKind kind) noexcept {
  switch (kind) {
    case WidgetKind::Input: return "input";
    case WidgetKind::Label: return "label";
    case WidgetKind::Dropdown: return "dropdown";
    case WidgetKind::Button: return "button";
    case WidgetKind::Caption: return "caption";
    case WidgetKind::Figure: return "figure";
  }
  return {};
}

std::string_view RoleName(Role role) noexcept {
  switch (role) {
    case Role::None: return {};
    case Role::Primary: return "primary";
    case Role::Back: return "back";
    case Role::Navigate: return "navigate";
    case Role::Advert: return "advert";
    case Role::Article: return "article";
  }
  return {};
}

}  // namespace engcalc
