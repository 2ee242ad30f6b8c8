#include "platform/headless/script_runner.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "platform/null_host.h"
#include "platform/runtime.h"

namespace engcalc {

namespace {

// At most this many frames per `frame` command, so that no script line runs for hours.
constexpr int64_t kMaxFrames = 10000000;

// The escape that `print` writes for c, or nothing when c stands for itself.
std::string_view QuoteChar(char c) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\v': return "\\v";
    case '\f': return "\\f";
    default: return {};
  }
}

std::string HexEscape(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
}

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int64_t WholeNumber(const std::string& word, const char* what) {
  int64_t value = 0;
  const char* end = word.data() + word.size();
  const char* begin = word.data();
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (begin == end || ec != std::errc() || ptr != end) {
    throw ScriptError(std::string(what) + " is not a whole number: " + MessageWord(word));
  }
  return value;
}

class Runner {
 public:
  Runner(std::ostream& out, std::span<const ScreenLayout* const> screens)
      : host_([&out](std::string_view line) { out << line << '\n'; }), runtime_(screens, host_), out_(out) {
    runtime_.Load("menu");
  }

  // Runs one command; returns false when an expectation failed (message in `failure`).
  bool Run(const std::vector<std::string>& w, std::string& failure) {
    const std::string& command = w[0];
    if (command == "open") {
      Arity(w, 2, 2);
      if (!runtime_.FindScreen(w[1])) throw ScriptError("unknown screen " + MessageWord(w[1]));
      runtime_.Load(w[1]);
    } else if (command == "frame") {
      Arity(w, 1, 2);
      const int64_t n = w.size() == 2 ? WholeNumber(w[1], "frame count") : 1;
      if (n < 0 || n > kMaxFrames) throw ScriptError("frame count must be 0 to " + std::to_string(kMaxFrames));
      for (int64_t i = 0; i < n && !host_.quit; ++i) Frame();
    } else if (command == "type") {
      Arity(w, 3, 3);
      runtime_.Edit(Widget(w[1], WidgetKind::Input, "an input field"), w[2]);
    } else if (command == "select") {
      Arity(w, 3, 3);
      const size_t list = Widget(w[1], WidgetKind::Dropdown, "a drop-down list");
      runtime_.Select(list, WholeNumber(w[2], "index"));
    } else if (command == "press") {
      Arity(w, 2, 3);
      std::optional<std::string_view> argument;
      if (w.size() == 3) argument = w[2];
      const std::optional<size_t> button = runtime_.FindButton(w[1], argument);
      if (!button) {
        throw ScriptError("no button on screen " + runtime_.Current()->name + " is bound to " + MessageWord(w[1]) +
                          (argument ? " " + MessageWord(*argument) : std::string()));
      }
      runtime_.Press(*button);
    } else if (command == "key") {
      Arity(w, 2, 2);
      if (w[1] != "Escape") throw ScriptError("unknown key " + MessageWord(w[1]) + " (known: Escape)");
      escapePending_ = true;
    } else if (command == "platform") {
      Arity(w, 2, 2);
      if (w[1] == "android") host_.android = true;
      else if (w[1] == "desktop") host_.android = false;
      else throw ScriptError("unknown platform " + MessageWord(w[1]) + " (known: android, desktop)");
    } else if (command == "locale") {
      Arity(w, 2, 2);
      const NumberFormat* format = FindNumberFormat(w[1]);
      if (!format) throw ScriptError("unknown locale " + MessageWord(w[1]) + " (known: en, de)");
      host_.format = format;
    } else if (command == "precision") {
      Arity(w, 2, 2);
      const std::optional<Precision> precision = FindPrecision(w[1]);
      if (!precision) throw ScriptError("unknown precision " + MessageWord(w[1]) + " (known: standard, all)");
      host_.precision = *precision;
    } else if (command == "print") {
      Print(w);
    } else if (command == "expect") {
      Arity(w, 3, 3);
      const std::optional<size_t> index = Find(w[1]);
      if (!index) throw ScriptError("no widget named " + MessageWord(w[1]) + " on screen " + runtime_.Current()->name);
      const WidgetState& widget = runtime_.Widgets()[*index];
      if (widget.spec->kind == WidgetKind::Dropdown) {
        const std::string found = std::to_string(widget.dropdown.value);
        if (w[2] != found) {
          failure = "expected " + w[1] + " " + (IsIndex(w[2]) ? w[2] : MessageWord(w[2])) + ", found " + found;
          return false;
        }
      } else {
        // A button or caption shows no text: no expectation holds for it.
        const std::string* found = widget.spec->kind == WidgetKind::Input   ? &widget.input.text
                                   : widget.spec->kind == WidgetKind::Label ? &widget.label.text
                                                                            : nullptr;
        if (!found || w[2] != *found) {
          failure = "expected " + w[1] + " " + MessageWord(w[2]) + ", found" + (found ? " " + MessageWord(*found) : "");
          return false;
        }
      }
    } else if (command == "ads") {
      Arity(w, 2, 2);
      if (w[1] != "loaded") throw ScriptError("unknown ads command " + MessageWord(w[1]) + " (known: loaded)");
      if (!host_.Ads().FinishLoading()) throw ScriptError("no interstitial is loading");
    } else {
      throw ScriptError("unknown command " + MessageWord(command));
    }
    return true;
  }

  bool Quitting() const { return host_.quit; }

 private:
  static void Arity(const std::vector<std::string>& w, size_t least, size_t most) {
    if (w.size() < least) throw ScriptError(w[0] + ": missing word");
    if (w.size() > most) throw ScriptError(w[0] + ": extra word " + MessageWord(w[most]));
  }

  // A short word of digits, perhaps signed: written as it is, as a drop-down's index is.
  static bool IsIndex(std::string_view word) {
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
    return !word.empty() && word.size() <= 20 && word.find_first_not_of("0123456789") == std::string_view::npos;
  }

  void Frame() {
    host_.escapeHeld = escapePending_;
    escapePending_ = false;
    runtime_.RunFrame();
    host_.escapeHeld = false;
  }

  size_t Widget(const std::string& name, WidgetKind kind, const char* what) {
    const std::optional<size_t> index = Find(name);
    if (!index) throw ScriptError("no widget named " + MessageWord(name) + " on screen " + runtime_.Current()->name);
    if (runtime_.Widgets()[*index].spec->kind != kind) throw ScriptError(name + " is not " + what);
    return *index;
  }

  // Every named widget but a figure, whose drawing is for the page alone.
  static bool Printed(const WidgetState& widget) {
    return !widget.spec->name.empty() && widget.spec->kind != WidgetKind::Figure;
  }
  // The printed widget of that name.
  std::optional<size_t> Find(std::string_view name) {
    const std::optional<size_t> index = runtime_.FindWidget(name);
    if (index && !Printed(runtime_.Widgets()[*index])) return std::nullopt;
    return index;
  }

  static std::string Shown(const WidgetState& widget) {
    switch (widget.spec->kind) {
      case WidgetKind::Input: return QuoteText(widget.input.text);
      case WidgetKind::Label: return QuoteText(widget.label.text);
      case WidgetKind::Dropdown: return std::to_string(widget.dropdown.value);
      default: return {};
    }
  }

  void Print(const std::vector<std::string>& w) {
    if (w.size() == 1) {
      for (const WidgetState& widget : runtime_.Widgets()) {
        if (Printed(widget)) out_ << widget.spec->name << ' ' << Shown(widget) << '\n';
      }
      return;
    }
    std::vector<size_t> named;
    for (size_t i = 1; i < w.size(); ++i) {
      const std::optional<size_t> index = Find(w[i]);
      if (!index) throw ScriptError("no widget named " + MessageWord(w[i]) + " on screen " + runtime_.Current()->name);
      named.push_back(*index);
    }
    for (size_t index : named) {
      const WidgetState& widget = runtime_.Widgets()[index];
      out_ << widget.spec->name << ' ' << Shown(widget) << '\n';
    }
  }

  NullHost host_;
  Runtime runtime_;
  std::ostream& out_;
  bool escapePending_ = false;  // `key Escape`: held during the next frame
};

}  // namespace

std::string MessageWord(std::string_view word) {
  constexpr size_t kMaxCharacters = 80;
  std::string quoted = "\"";
  size_t i = 0;
  for (size_t characters = 0; i < word.size() && characters < kMaxCharacters; ++characters) {
    const unsigned char lead = static_cast<unsigned char>(word[i]);
    const size_t length = Utf8SequenceLength(word.substr(i));
    // C1 controls (U+0080 to U+009F) start terminal sequences as C0 ones and DEL do.
    const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(word[i + 1]) < 0xA0;
    if (length == 1 && !QuoteChar(word[i]).empty()) {
      quoted += QuoteChar(word[i]);
    } else if (length == 0 || c1 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
      // A control character, or a byte that is no UTF-8: each byte as \xHH.
      const size_t bytes = c1 ? 2 : 1;
      for (size_t k = 0; k < bytes; ++k) quoted += HexEscape(static_cast<unsigned char>(word[i + k]));
      i += bytes;
      continue;
    } else {
      quoted.append(word.substr(i, length));
    }
    i += length;
  }
  if (i < word.size()) quoted += "\u2026";
  quoted += '"';
  return quoted;
}


bool SplitScriptLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) { ++i; continue; }
    std::string word;
    if (line[i] != '"') {
      while (i < line.size() && !IsBlank(line[i])) word += line[i++];
      words.push_back(std::move(word));
      continue;
    }
    ++i;
    bool closed = false;
    while (i < line.size()) {
      const char c = line[i++];
      if (c == '"') { closed = true; break; }
      if (c != '\\' || i >= line.size()) { word += c; continue; }
      const char e = line[i++];
      const auto* escape = std::find_if(std::begin(kTextEscapes), std::end(kTextEscapes),
                                        [e](const std::pair<char, char>& x) { return x.first == e; });
      if (escape != std::end(kTextEscapes)) {
        word += escape->second;
      } else {
        word += '\\';  // not an escape: both characters stand for themselves
        word += e;
      }
    }
    if (!closed) { error = "unterminated quoted word"; return false; }
    if (i < line.size() && !IsBlank(line[i])) { error = "a quoted word must be followed by a blank"; return false; }
    words.push_back(std::move(word));
  }
  return true;
}

namespace {

// Ends a run: output that could not be written turns any status into 3.
int Finish(std::ostream& out, std::ostream& err, int status) {
  out.flush();
  if (!out) {
    err << "engcalc: cannot write the output\n";
    return 3;
  }
  return status;
}

}  // namespace

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              std::span<const ScreenLayout* const> screens) {
  Runner runner(out, screens);
  std::string line;
  std::vector<std::string> words;
  int number = 1;
  for (; std::getline(script, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t\r\v\f");  // the blanks of SplitScriptLine
    if (first == std::string::npos || line[first] == '#') continue;
    std::string problem;
    try {
      if (!SplitScriptLine(line, words, problem)) throw ScriptError(problem);
      if (!runner.Run(words, problem)) {
        const int status = Finish(out, err, 1);
        if (status == 1) err << "engcalc: line " << number << ": " << problem << '\n';
        return status;
      }
    } catch (const ScriptError& e) {
      const int status = Finish(out, err, 2);
      if (status == 2) err << "engcalc: line " << number << ": " << e.what() << '\n';
      return status;
    }
    if (!out) return Finish(out, err, 3);
    if (runner.Quitting()) return Finish(out, err, 0);
  }
  if (script.bad()) {
    const int status = Finish(out, err, 2);
    if (status == 2) err << "engcalc: line " << number << ": the script cannot be read\n";
    return status;
  }
  return Finish(out, err, 0);
}

}  // namespace engcalc
