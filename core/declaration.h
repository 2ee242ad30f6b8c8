// A screen written once. Its declaration is a list of rows in layout order, each one widget and
// what it is for: the model value an input fills, the value or verdict an answer shows, the
// calculation a button calls, the options of a preset drop-down together with their values.
// The layout, the binding and the initial state (every field and answer empty, every list on
// option 0) all come from the rows. The model M is the controller class itself: plain numbers
// that the rows name, and the calculations, which call pure functions of those numbers. M
// derives from Declared<M> and gives its rows as `static std::span<const Row<M>> Rows()`, over
// a constexpr array. Heading, Note, Article and Sketch rows name no member of the model.
//
// What the controller (DeclaredScreen) does with each kind of row:
//   Input     its edit event reads the whole text by ParseNumber into the value (a ParseError
//             ends the event and leaves the value as it was)
//   Field     its edit event copies the text, whatever it is, into the model, then runs the
//             model's recompute as a selection event does (the model parses it, to 64 bits)
//   Calculate its operation calls the model's calculation, then writes the Answer and Verdict
//             rows it names (in layout order) and every figure's text
//   Answer    prefix + the display text of the value + suffix ("Ø" "6" "mm")
//   Verdict   one of two texts ("OK!", "False")
//   Text      a label or figure that shows a text of the model: written in each frame after the
//             model's Refresh hook (unless the hook returns false: nothing to show) and after a
//             selection event or a Field's edit; a figure's text also after every calculation
//   Drawing   with a draw function: a figure made in the frame only, where the function runs
//             first (it redraws when its inputs changed), so that a burst of edits draws once
//   Preset    in each frame: a preset option sets the value and writes its stored text into
//             the input; the custom option parses the input instead; any other index nothing
//   Choice    a drop-down whose selected index the model reads (copied in, with every Field's
//             text, before each frame and each operation); it may name a selection event
// A model may say which Field makes its inputs invalid (`FieldProblem Problem() const`): after
// each recompute that field's `problem` holds the sentence, every other field's is emptied.
// Each frame: the choices are read, the model's Refresh hook runs if it has one (`void
// Refresh()`, or `bool Refresh()` saying whether it has texts to show), the texts are written,
// then the presets are applied in layout order (a failing custom parse ends the frame there).
// A screen whose inputs are all Fields is live: every edit and selection recomputes it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/widgets.h"

namespace engcalc {

// One option of a preset drop-down: what it is and the text it writes into the input (stored
// with a "."); the value it stands for is that text read by the app's own parse, so the two
// cannot disagree. The custom option has no text. Its caption on the list is composed:
//   Option("Steel 3.6", "30.58")          "Steel 3.6: 30.58"
//   Value("1.00", "reference point")      "1.00 (reference point)"; Value("0.90"): "0.90"
// A preset row may give its captions by a function instead (Row::Captions).
struct PresetChoice {
  enum class Shows : uint8_t { CaptionAndText, Text, Caption };
  std::string_view caption;
  std::string_view text;
  Shows shows = Shows::CaptionAndText;
  bool custom = false;

  std::string Shown() const;
  // The value: ParseNumber of the text in the English format.
  float Value() const;
};

constexpr PresetChoice Option(std::string_view caption, std::string_view text) {
  return {caption, text, PresetChoice::Shows::CaptionAndText, false};
}
constexpr PresetChoice Value(std::string_view text, std::string_view note = {}) {
  return {note, text, PresetChoice::Shows::Text, false};
}
constexpr PresetChoice Custom(std::string_view caption) { return {caption, {}, PresetChoice::Shows::Caption, true}; }

// The input a model's message is about, by row name, and that message; empty when none is.
struct FieldProblem {
  std::string_view input;
  std::string_view message;
};

// A text of a row: a string constant, kept as its first character (it ends with a NUL), so
// that a row holds one pointer per text where a string_view holds two words. The rows are most
// of the app's static data, which the page downloads. Empty: no pointer.
class RowText {
 public:
  constexpr RowText() = default;
  constexpr RowText(std::string_view text) : first_(text.empty() ? nullptr : text.data()) {
    // A text that does not end where its NUL is (a part of a longer string, or one with a NUL
    // inside) cannot be kept so: in a constant, this is no constant expression.
    // (Asked of the view, not of the pointer: a compiler that keeps null checks does not take
    // a constant's address as known to be non-null in a constant expression.)
    if (!text.empty() && std::char_traits<char>::length(text.data()) != text.size()) {
      throw std::length_error("a row's text must end with its NUL");
    }
  }
  constexpr RowText(const char* text) : RowText(std::string_view(text)) {}

  constexpr bool empty() const { return first_ == nullptr; }
  constexpr std::string_view view() const { return first_ == nullptr ? std::string_view() : std::string_view(first_); }
  constexpr operator std::string_view() const { return view(); }
  friend constexpr bool operator==(RowText a, std::string_view b) { return a.view() == b; }

 private:
  const char* first_ = nullptr;
};

// What a row is, apart from the model it belongs to. Rows are constant data: a screen's
// declaration is a constexpr array, and its layout entries are made from it once. (The members
// most rows have come last, next to the model's members in Row, so that a row's start is one
// run of zeros and the rest is packed: the app's download is smaller so.)
struct RowSpec {
  enum class Reads : uint8_t { Nothing, Number, Verdict, Text, Index };

  RowText prefix;                // Answer: written before the number ("Ø")
  RowText yes, no;               // Verdict
  RowText target;                // Preset: the input its options fill
  std::span<const PresetChoice> choices;            // Preset: its options, in order
  std::span<const std::string_view> optionList;     // Choice: its options, when they are constants
  std::vector<std::string> (*options)() = nullptr;  // Choice, Preset: its option captions, made when the layout is
  std::span<const std::string_view> writes;         // Calculate: the answer rows it writes, by name
  RowText unitOf;                // Text: the row whose unit the text is (a host may show it there)
  std::string (*drawing)() = nullptr;  // Sketch: its drawing, made when the layout is
  RowText unitsFrom;             // Input, Field: the drop-down that chooses the unit it is read in ...
  std::span<const std::string_view> unitList;  // ... and that unit for each of its options
  RowText shownWith;             // a row only some modes use: the mode drop-down ...
  uint32_t shownFor = 0;         // ... and its indices that use it, as bits (bit k: index k)
  RowText argument, suffix;
  WidgetKind kind = WidgetKind::Caption;
  Role role = Role::None;
  Reads reads = Reads::Nothing;  // which member of the model the row names
  bool heading = false;
  bool runs = false;             // Calculate, a live input, or a Choice with a selection event
  bool main = false;             // Answer, Text: one of the screen's main answers
  RowText name, caption, action, unit;
};

// The layout entry of a row.
WidgetSpec SpecOf(const RowSpec& row) noexcept;

// The bits of the indices of a mode drop-down, for RowSpec::shownFor.
template <class... Mode>
constexpr uint32_t Modes(Mode... modes) {
  return ((1u << static_cast<uint32_t>(modes)) | ...);
}

// Rows that name no member of the model.
constexpr RowSpec Heading(std::string_view text) {
  RowSpec row;
  row.caption = text;
  row.heading = true;
  return row;
}
constexpr RowSpec Note(std::string_view text) {
  RowSpec row;
  row.caption = text;
  return row;
}
// A button whose operation another controller binds: an article (Link), another screen
// (MainPage, with the screen's name as argument), an advert.
constexpr RowSpec Button(std::string_view caption, std::string_view action, Role role,
                         std::string_view argument = {}) {
  RowSpec row;
  row.kind = WidgetKind::Button;
  row.caption = caption;
  row.action = action;
  row.argument = argument;
  row.role = role;
  return row;
}
constexpr RowSpec Article(std::string_view caption, std::string_view action) {
  return Button(caption, action, Role::Article);
}
// A figure whose drawing is fixed (the sketch of a screen).
constexpr RowSpec Sketch(std::string_view name, std::string_view caption, std::string_view drawing) {
  RowSpec row;
  row.kind = WidgetKind::Figure;
  row.name = name;
  row.caption = caption;
  row.argument = drawing;
  return row;
}
constexpr RowSpec Sketch(std::string_view name, std::string_view caption, std::string (*drawing)()) {
  RowSpec row = Sketch(name, caption, std::string_view());
  row.drawing = drawing;
  return row;
}

template <class M>
struct Row : RowSpec {
  constexpr Row() = default;
  constexpr Row(const RowSpec& s) : RowSpec(s) {}  // implicit: the rows above serve every model

  // The member of the model the row names, as `reads` says (only that one is set).
  union {
    float M::*number = nullptr;  // Input, Answer, Preset
    bool M::*verdict;            // Verdict
    std::string M::*text;        // Field, Text, Drawing
    int64_t M::*index;           // Choice
  };
  void (M::*run)() = nullptr;    // Calculate, Field; Choice: its selection event

  constexpr Row Prefix(std::string_view p) const { return With(&RowSpec::prefix, p); }
  constexpr Row Unit(std::string_view u) const { return With(&RowSpec::unit, u); }
  // A Text row whose text is the unit of the row named `of`.
  constexpr Row UnitOf(std::string_view of) const { return With(&RowSpec::unitOf, of); }
  // A Preset row whose option captions `captions` makes, in option order.
  constexpr Row Captions(std::vector<std::string> (*captions)()) const { return With(&RowSpec::options, captions); }
  // An answer that the screen is mostly for: a host keeps these in view (the page's summary).
  constexpr Row Main() const { return With(&RowSpec::main, true); }
  // A field read in the unit that the drop-down `list` chooses: `units`, one per option.
  constexpr Row UnitsFrom(std::string_view list, std::span<const std::string_view> units) const {
    Row row = With(&RowSpec::unitsFrom, list);
    row.unitList = units;
    return row;
  }
  // A row shown only while the drop-down `modes` has one of the indices in `bits` (Modes()).
  constexpr Row ShownFor(std::string_view modes, uint32_t bits) const {
    Row row = With(&RowSpec::shownWith, modes);
    row.shownFor = bits;
    return row;
  }

 private:
  template <class T, class V>
  constexpr Row With(T RowSpec::*field, V value) const {
    Row row = *this;
    row.*field = value;
    return row;
  }
};

// The rows' constructors, for the model M: in a model's Rows() (Declared<M> names them D and M)
// `D::Input("BDInput", "Planned bolt diameter (mm)", &M::planned, "GetBDInfo")`.
template <class M>
struct Declare {
  // A number field: its edit event reads the text into a float.
  static constexpr Row<M> Input(std::string_view name, std::string_view caption, float M::*into,
                                std::string_view action) {
    Row<M> row = Reading(WidgetKind::Input, name, caption, RowSpec::Reads::Number);
    row.action = action;
    row.number = into;
    return row;
  }
  // A field whose text the model reads itself (to 64 bits): its edit event copies the text into
  // `into` and runs `run` (the live recompute of the screen; rows that name the same action share
  // one operation).
  static constexpr Row<M> Field(std::string_view name, std::string_view caption, std::string M::*into,
                                std::string_view action, void (M::*run)()) {
    Row<M> row = Reading(WidgetKind::Input, name, caption, RowSpec::Reads::Text);
    row.text = into;
    return Running(row, action, run);
  }
  static constexpr Row<M> Answer(std::string_view name, std::string_view caption, float M::*from,
                                 std::string_view suffix = {}) {
    Row<M> row = Reading(WidgetKind::Label, name, caption, RowSpec::Reads::Number);
    row.suffix = suffix;
    row.number = from;
    return row;
  }
  static constexpr Row<M> Verdict(std::string_view name, std::string_view caption, bool M::*from,
                                  std::string_view yes, std::string_view no) {
    Row<M> row = Reading(WidgetKind::Label, name, caption, RowSpec::Reads::Verdict);
    row.verdict = from;
    row.yes = yes;
    row.no = no;
    return row;
  }
  static constexpr Row<M> Text(std::string_view name, std::string_view caption, std::string M::*from,
                               std::string_view unit = {}) {
    Row<M> row = Reading(WidgetKind::Label, name, caption, RowSpec::Reads::Text);
    row.unit = unit;
    row.text = from;
    return row;
  }
  static constexpr Row<M> Drawing(std::string_view name, std::string_view caption, std::string M::*from) {
    Row<M> row = Reading(WidgetKind::Figure, name, caption, RowSpec::Reads::Text);
    row.text = from;
    return row;
  }
  // A figure drawn in the frame after an event changed the model: `draw` writes the whole text
  // into `from`, which then changes places with the figure's (so `from` holds the text before,
  // for its room: a draw function reads nothing of it).
  static constexpr Row<M> Drawing(std::string_view name, std::string_view caption, std::string M::*from,
                                  void (M::*draw)()) {
    Row<M> row = Drawing(name, caption, from);
    row.runs = true;
    row.run = draw;
    return row;
  }
  // A screen's calculate button: runs `run`, then writes the answer rows named in `writes`.
  static constexpr Row<M> Calculate(std::string_view caption, std::string_view action, void (M::*run)(),
                                    std::span<const std::string_view> writes) {
    Row<M> row = Running(Reading(WidgetKind::Button, {}, caption, RowSpec::Reads::Nothing), action, run);
    row.role = Role::Primary;
    row.writes = writes;
    return row;
  }
  static constexpr Row<M> Preset(std::string_view name, std::string_view caption, float M::*value,
                                 std::string_view input, std::span<const PresetChoice> choices) {
    Row<M> row = Reading(WidgetKind::Dropdown, name, caption, RowSpec::Reads::Number);
    row.number = value;
    row.target = input;
    row.choices = choices;
    return row;
  }
  static constexpr Row<M> Choice(std::string_view name, std::string_view caption,
                                 std::vector<std::string> (*options)(), int64_t M::*index,
                                 std::string_view action = {}, void (M::*onSelect)() = nullptr) {
    Row<M> row = Choosing(name, caption, index, action, onSelect);
    row.options = options;
    return row;
  }
  static constexpr Row<M> Choice(std::string_view name, std::string_view caption,
                                 std::span<const std::string_view> options, int64_t M::*index,
                                 std::string_view action = {}, void (M::*onSelect)() = nullptr) {
    Row<M> row = Choosing(name, caption, index, action, onSelect);
    row.optionList = options;
    return row;
  }

 private:
  static constexpr Row<M> Reading(WidgetKind kind, std::string_view name, std::string_view caption,
                                  RowSpec::Reads reads) {
    Row<M> row;
    row.kind = kind;
    row.name = name;
    row.caption = caption;
    row.reads = reads;
    return row;
  }
  // (Whether a row runs is not found by comparing `run` with nullptr: a member of a base class
  // converted to one of M is no constant to compare in every build.)
  static constexpr Row<M> Running(Row<M> row, std::string_view action, void (M::*run)()) {
    row.action = action;
    row.runs = true;
    row.run = run;
    return row;
  }
  // A drop-down with an action has a selection event: `onSelect`.
  static constexpr Row<M> Choosing(std::string_view name, std::string_view caption, int64_t M::*index,
                                   std::string_view action, void (M::*onSelect)()) {
    Row<M> row = Running(Reading(WidgetKind::Dropdown, name, caption, RowSpec::Reads::Index), action, onSelect);
    row.runs = !action.empty();
    row.index = index;
    return row;
  }
};

// Rows one after the other, as one array: a screen's own rows and rows it shares with another.
template <class T, size_t... N>
constexpr std::array<T, (N + ...)> Join(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> all{};
  size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return all;
}

// The rows' layout entries, in layout order.
template <class R>
std::vector<WidgetSpec> WidgetsOf(std::span<const R> rows) {
  std::vector<WidgetSpec> widgets;
  widgets.reserve(rows.size());
  for (const RowSpec& row : rows) widgets.push_back(SpecOf(row));
  return widgets;
}

// The controller of a declared screen, apart from its model: binds the rows and runs the rules
// above (core/declaration.cpp). Declared<M> gives it the model's members, row by row.
class DeclaredScreen : public ScreenController {
 public:
  void Bind(Binder& b) final;
  bool HasFrameHook() const final { return frameHook_; }
  void Frame() final;

 protected:
  virtual size_t RowCount() const = 0;
  virtual const RowSpec& RowAt(size_t i) const = 0;
  // The member of the model that row i names (as its `reads` says), one function for every kind
  // of member, so that each model adds little code.
  virtual void* Member(size_t i) = 0;
  float& Number(size_t i) { return *static_cast<float*>(Member(i)); }
  bool Verdict(size_t i) { return *static_cast<bool*>(Member(i)); }
  std::string& Text(size_t i) { return *static_cast<std::string*>(Member(i)); }
  void SetIndex(size_t i, int64_t value) { *static_cast<int64_t*>(Member(i)) = value; }
  virtual void Run(size_t i) = 0;
  // The model's Refresh hook: false when it has none or nothing to show.
  virtual bool RefreshModel() = 0;
  virtual bool HasRefreshHook() const = 0;
  // The model's Problem hook: nothing when it has none.
  virtual FieldProblem ModelProblem() const = 0;

 private:
  struct Bound {
    const RowSpec* row = nullptr;  // RowAt(i), resolved once at Bind
    std::string* text = nullptr;   // Text(i) for a row that reads a text, resolved once at Bind
    InputField* input = nullptr;
    Label* label = nullptr;
    Dropdown* list = nullptr;
    Figure* figure = nullptr;
  };

  void Parse(size_t i);
  void Select(size_t i);
  void Calculate(size_t i);
  void ReadChoices();
  void WriteTexts(bool figuresOnly);
  void MarkFields();

  std::vector<Bound> bound_;
  std::vector<std::vector<PresetOption>> presets_;  // per row: a preset's options with values
  std::vector<std::vector<size_t>> writes_;         // per Calculate row: the rows it writes
  // The rows, in layout order, that read an index (Choice), a Field's text, or a text (Text,
  // Drawing, Field); the inputs; the figures drawn in the frame; the presets with an input.
  std::vector<size_t> choices_, fields_, texts_, inputs_, drawings_, presetRows_;
  bool frameHook_ = false;
  bool drawingStale_ = false;  // an event changed the model since its figures were last drawn
};

template <class Model>
class Declared : public DeclaredScreen {
 public:
  // What the model's Rows() writes its rows with: `D::Input(..., &M::planned, ...)`.
  using M = Model;
  using D = Declare<Model>;

 protected:
  size_t RowCount() const final { return Model::Rows().size(); }
  // Model::Rows() is a std::span<const Row<Model>> over a constexpr array.
  const RowSpec& RowAt(size_t i) const final { return Model::Rows()[i]; }
  void* Member(size_t i) final {
    const Row<Model>& row = Model::Rows()[i];
    switch (row.reads) {
      case RowSpec::Reads::Number: return &(Self().*row.number);
      case RowSpec::Reads::Verdict: return &(Self().*row.verdict);
      case RowSpec::Reads::Text: return &(Self().*row.text);
      case RowSpec::Reads::Index: return &(Self().*row.index);
      case RowSpec::Reads::Nothing: break;
    }
    return nullptr;
  }
  void Run(size_t i) final {
    if (const auto run = Model::Rows()[i].run) (Self().*run)();
  }
  bool RefreshModel() final {
    if constexpr (requires(Model& m) { m.Refresh(); }) {
      if constexpr (std::is_same_v<decltype(Self().Refresh()), bool>) {
        return Self().Refresh();
      } else {
        Self().Refresh();
        return true;
      }
    }
    return false;
  }
  bool HasRefreshHook() const final { return requires(Model& m) { m.Refresh(); }; }
  FieldProblem ModelProblem() const final {
    if constexpr (requires(const Model& m) { m.Problem(); }) return static_cast<const Model&>(*this).Problem();
    return {};
  }

 private:
  Model& Self() { return static_cast<Model&>(*this); }
};

}  // namespace engcalc
