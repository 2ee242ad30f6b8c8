#include "core/declaration.h"

#include <stdexcept>

#include "core/number_rules.h"
#include "core/preset.h"

namespace engcalc {

std::string PresetChoice::Shown() const {
  switch (shows) {
    case Shows::CaptionAndText: return std::string(caption) + ": " + std::string(text);
    case Shows::Text: return caption.empty() ? std::string(text) : std::string(text) + " (" + std::string(caption) + ")";
    case Shows::Caption: break;
  }
  return std::string(caption);
}

float PresetChoice::Value() const { return ParseNumber(text, EnglishFormat()); }

namespace {

// A preset row's options that stand for values, with their indices among all its options.
std::vector<PresetOption> PresetsOf(const RowSpec& row) {
  std::vector<PresetOption> presets;
  for (size_t k = 0; k < row.choices.size(); ++k) {
    const PresetChoice& choice = row.choices[k];
    if (!choice.custom) presets.push_back({static_cast<int64_t>(k), choice.Value(), choice.text});
  }
  return presets;
}

int64_t CustomIndex(const RowSpec& row) {
  for (size_t k = 0; k < row.choices.size(); ++k) {
    if (row.choices[k].custom) return static_cast<int64_t>(k);
  }
  return -1;
}

}  // namespace

WidgetSpec SpecOf(const RowSpec& row) noexcept {
  WidgetSpec w;
  w.kind = row.kind;
  w.name = row.name;
  w.caption = row.caption;
  w.action = row.action;
  w.argument = row.argument;
  w.unit = row.unit;
  w.suffix = row.suffix;
  w.role = row.role;
  w.heading = row.heading;
  w.target = row.unitOf.empty() ? row.target : row.unitOf;
  w.shownWith = row.shownWith;
  w.shownFor = row.shownFor;
  w.main = row.main;
  if (!row.unitsFrom.empty()) {
    w.target = row.unitsFrom;
    w.options.assign(row.unitList.begin(), row.unitList.end());
  } else if (row.options != nullptr) {
    w.options = row.options();
  } else {
    w.options.assign(row.optionList.begin(), row.optionList.end());
    for (const PresetChoice& choice : row.choices) w.options.push_back(choice.Shown());
  }
  if (row.drawing != nullptr) w.argument = row.drawing();
  w.presets = PresetsOf(row);
  w.customIndex = CustomIndex(row);
  return w;
}

void DeclaredScreen::Bind(Binder& b) {
  const size_t count = RowCount();
  bound_.assign(count, Bound{});
  presets_.assign(count, {});
  writes_.assign(count, {});
  const auto find = [&](std::string_view name) {
    for (size_t j = 0; j < count; ++j) {
      if (RowAt(j).name == name) return j;
    }
    return count;
  };
  // The selection events and Fields' edits: rows that name the same action share one
  // operation (the screen's recompute). Every other action is bound by its row alone.
  std::vector<std::string_view> shared;
  const auto select = [&](size_t i) {
    const std::string_view action = RowAt(i).action;
    for (std::string_view bound : shared) {
      if (bound == action) return;
    }
    shared.push_back(action);
    b.Add(action, BoundOperation::Of([self = this, i](std::string_view) { self->Select(i); }));
  };
  for (size_t i = 0; i < count; ++i) {
    const RowSpec& row = RowAt(i);
    Bound& w = bound_[i];
    // The screen stays where it is from Bind on (its operations hold `this`), and so do its rows
    // and members.
    w.row = &row;
    const bool shown = row.kind == WidgetKind::Input || row.kind == WidgetKind::Label || row.kind == WidgetKind::Figure;
    if (row.reads == RowSpec::Reads::Text && shown) w.text = &Text(i);
    switch (row.kind) {
      case WidgetKind::Input:
        b.Widget(row.name, w.input);
        if (row.reads == RowSpec::Reads::Text) {
          select(i);
        } else {
          b.Add(row.action, BoundOperation::Of([self = this, i](std::string_view) { self->Parse(i); }));
        }
        break;
      case WidgetKind::Label:
        b.Widget(row.name, w.label);
        break;
      case WidgetKind::Figure:
        if (row.reads == RowSpec::Reads::Text) b.Widget(row.name, w.figure);
        frameHook_ = frameHook_ || row.runs;
        break;
      case WidgetKind::Dropdown:
        b.Widget(row.name, w.list);
        if (row.runs) select(i);
        presets_[i] = PresetsOf(row);
        frameHook_ = frameHook_ || !row.target.empty();
        break;
      case WidgetKind::Button:
        if (!row.runs) break;
        b.Add(row.action, BoundOperation::Of([self = this, i](std::string_view) { self->Calculate(i); }));
        for (std::string_view name : row.writes) {
          const size_t j = find(name);
          if (j == count || RowAt(j).kind != WidgetKind::Label ||
              (RowAt(j).reads != RowSpec::Reads::Number && RowAt(j).reads != RowSpec::Reads::Verdict)) {
            throw std::logic_error(std::string(row.action) + " writes " + std::string(name) + ", which is no answer row");
          }
          writes_[i].push_back(j);
        }
        break;
      case WidgetKind::Caption:
        break;
    }
  }
  // A preset fills an input that is a row of its own.
  for (size_t i = 0; i < count; ++i) {
    const std::string_view target = RowAt(i).target;
    if (target.empty()) continue;
    const size_t j = find(target);
    if (j < count) bound_[i].input = bound_[j].input;
  }
  frameHook_ = frameHook_ || HasRefreshHook();
  // The rows each step below reads, in layout order.
  choices_.clear();
  fields_.clear();
  texts_.clear();
  inputs_.clear();
  drawings_.clear();
  presetRows_.clear();
  for (size_t i = 0; i < count; ++i) {
    const Bound& w = bound_[i];
    if (w.row->reads == RowSpec::Reads::Index) choices_.push_back(i);
    if (w.text && w.row->kind == WidgetKind::Input) fields_.push_back(i);
    if (w.text) texts_.push_back(i);
    if (w.row->kind == WidgetKind::Input && w.input != nullptr) inputs_.push_back(i);
    if (w.figure != nullptr && w.row->runs) drawings_.push_back(i);
    if (!w.row->target.empty() && w.input != nullptr) presetRows_.push_back(i);
  }
}

void DeclaredScreen::Frame() {
  ReadChoices();
  if (HasRefreshHook() && RefreshModel()) WriteTexts(false);
  // A figure drawn in the frame is drawn once after the event that changed the model. Its
  // text changes places with the figure's, so that the model's string keeps the text before as
  // room for the next drawing, and no figure is copied.
  for (size_t k = 0; drawingStale_ && k < drawings_.size(); ++k) {
    const size_t i = drawings_[k];
    Run(i);
    bound_[i].figure->text.swap(*bound_[i].text);
  }
  drawingStale_ = false;
  for (const size_t i : presetRows_) {
    const RowSpec& row = *bound_[i].row;
    ApplyPreset(PresetList{presets_[i], CustomIndex(row)}, *bound_[i].list, Number(i), *bound_[i].input, format());
  }
}

void DeclaredScreen::Parse(size_t i) { Number(i) = ParseNumber(bound_[i].input->text, format()); }

void DeclaredScreen::Select(size_t i) {
  ReadChoices();
  Run(i);
  drawingStale_ = true;
  WriteTexts(false);
  MarkFields();
}

void DeclaredScreen::Calculate(size_t i) {
  ReadChoices();
  Run(i);
  drawingStale_ = true;
  for (const size_t j : writes_[i]) {
    const RowSpec& row = RowAt(j);
    if (row.reads == RowSpec::Reads::Number) {
      std::string text(row.prefix);
      text += ResultText(Number(j), row.suffix, format());
      bound_[j].label->text = std::move(text);
    } else {
      bound_[j].label->text = Verdict(j) ? row.yes : row.no;
    }
  }
  WriteTexts(true);
}

// The model's inputs that are not parsed as they are edited: the selected indices and the
// Fields' texts.
void DeclaredScreen::ReadChoices() {
  for (const size_t i : choices_) SetIndex(i, bound_[i].list->value);
  for (const size_t i : fields_) {
    const Bound& b = bound_[i];
    if (*b.text != b.input->text) *b.text = b.input->text;
  }
}

void DeclaredScreen::WriteTexts(bool figuresOnly) {
  for (const size_t i : texts_) {
    const Bound& b = bound_[i];
    if (b.label && !figuresOnly) b.label->text = *b.text;
    if (b.figure && !b.row->runs) b.figure->text = *b.text;
  }
}

void DeclaredScreen::MarkFields() {
  const FieldProblem problem = ModelProblem();
  for (const size_t i : inputs_) {
    const Bound& b = bound_[i];
    const std::string_view shown = b.row->name == problem.input && !problem.input.empty() ? problem.message : "";
    if (b.input->problem != shown) b.input->problem = shown;
  }
}

}  // namespace engcalc
