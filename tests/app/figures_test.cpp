// The figure texts the app hands to the page: the builder's numbers, the grammar of every
// sketch and the words on it, and the trajectory's marks at the values the screen computed.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/figures/figure_text.h"
#include "app/figures/plots.h"
#include "app/figures/sketches.h"
#include "app/registry.h"
#include "platform/null_host.h"
#include "platform/runtime.h"

namespace engcalc {
namespace {

struct Command {
  std::string name, cls;
  std::vector<double> numbers;
  std::string label;
};

// A strict reading of the figure text's grammar: every line one known command, its class a
// word the stylesheet knows, the right count of numbers, each number plain ASCII. Returns
// the commands, or fails the test at the first line that is not one.
std::vector<Command> ReadFigure(const std::string& text) {
  struct Shape {
    bool cls;
    int numbers;  // -1: pairs, at least `least`
    int least;
    bool label;
  };
  static const std::map<std::string, Shape> kCommands = {
      {"view", {false, 2, 0, false}},   {"plot", {false, 4, 0, false}},   {"xlabel", {false, 0, 0, true}},
      {"ylabel", {false, 0, 0, true}},  {"line", {true, -1, 2, false}},   {"area", {true, -1, 3, false}},
      {"rect", {true, 4, 0, false}},    {"circle", {true, 3, 0, false}},  {"dim", {false, 4, 0, true}},
      {"point", {true, 2, 0, true}},    {"text", {false, 2, 0, true}},
  };
  static const std::vector<std::string> kClasses = {"part", "fill", "fluid", "axis", "sat", "isobar",
                                                    "path", "state", "peak", "range", "load"};
  std::vector<Command> commands;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> words;
    for (std::size_t at = 0;;) {
      const std::size_t blank = line.find(' ', at);
      words.push_back(line.substr(at, blank - at));
      if (blank == std::string::npos) break;
      at = blank + 1;
    }
    const auto known = kCommands.find(words[0]);
    if (known == kCommands.end()) {
      ADD_FAILURE() << "unknown command: " << line;
      return {};
    }
    const Shape& shape = known->second;
    Command c{words[0], "", {}, ""};
    std::size_t i = 1;
    if (shape.cls) {
      if (words.size() < 2 || std::find(kClasses.begin(), kClasses.end(), words[1]) == kClasses.end()) {
        ADD_FAILURE() << "no known class: " << line;
        return {};
      }
      c.cls = words[i++];
    }
    const auto isNumber = [](const std::string& w) {
      if (w.empty() || w.find_first_not_of("0123456789.-+e") != std::string::npos) return false;
      char* end = nullptr;
      std::strtod(w.c_str(), &end);
      return *end == '\0';
    };
    if (shape.numbers >= 0) {
      for (int k = 0; k < shape.numbers; ++k, ++i) {
        if (i >= words.size() || !isNumber(words[i])) {
          ADD_FAILURE() << "wants " << shape.numbers << " numbers: " << line;
          return {};
        }
        c.numbers.push_back(std::strtod(words[i].c_str(), nullptr));
      }
    } else {
      for (; i < words.size(); ++i) {
        if (!isNumber(words[i])) {
          ADD_FAILURE() << "not a number: " << words[i] << " in " << line;
          return {};
        }
        c.numbers.push_back(std::strtod(words[i].c_str(), nullptr));
      }
      if (c.numbers.size() % 2 || c.numbers.size() < 2u * shape.least) {
        ADD_FAILURE() << "wants at least " << shape.least << " points: " << line;
        return {};
      }
    }
    if (shape.label) {
      for (std::size_t k = i; k < words.size(); ++k) c.label += (k > i ? " " : "") + words[k];
    } else if (i != words.size()) {
      ADD_FAILURE() << "words left over: " << line;
      return {};
    }
    commands.push_back(c);
  }
  return commands;
}

std::vector<std::string> Labels(const std::vector<Command>& commands) {
  std::vector<std::string> labels;
  for (const Command& c : commands) if (!c.label.empty()) labels.push_back(c.label);
  return labels;
}

// A decimal comma wherever the C++ library formats numbers by locale.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(FigureNumber, SixSignificantDigitsInPlainAsciiUnderAnyLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // A German C locale where the system has one; the builder must not read it either.
  const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  const struct {
    double value;
    const char* text;
  } kCases[] = {
      {0.0, "0"},        {-0.0, "0"},         {1.0, "1"},
      {0.1, "0.1"},      {-2.5, "-2.5"},      {300.0, "300"},
      {10.1f, "10.1"},   {18.97f, "18.97"},   {1.0 / 3.0, "0.333333"},
      {123456.0, "123456"}, {1234567.0, "1.23457e+06"}, {1234.5, "1234.5"},
      {0.00001, "1e-05"}, {373.946, "373.946"}, {99999.95, "99999.9"},
      {999999.5, "1e+06"}, {-0.000123456789, "-0.000123457"},
  };
  for (const auto& c : kCases) EXPECT_EQ(FigureNumber(c.value), c.text) << c.value;
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(previous);
  if (!german) GTEST_LOG_(INFO) << "no de_DE locale here: the C locale part checked the C++ locale only";
}

// The digits are the program's own; the C library's "%.6g" (exact, halves to even) is the
// reference, over random bit patterns of every magnitude (subnormals too), exact halves at the
// sixth digit, and the neighbours of each.
TEST(FigureNumber, MatchesPrintfSixSignificantDigits) {
  std::setlocale(LC_NUMERIC, "C");
  std::vector<double> values = {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 999999.5, 999998.5,
                                0.1234565, 1234565.0, 1.5, 2.5e-5, 0.000125, 100000.5, 9.999995e-5};
  uint64_t state = 0x9e3779b97f4a7c15u;
  for (int i = 0; i < 5000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    double v;
    const uint64_t bits = state ^ (state >> 29);
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    // An exact half at the sixth digit: an odd number of halves of a unit of six digits.
    const double half = (200001.0 + 2.0 * static_cast<double>(state % 400000)) / 2.0;
    values.push_back(half);
    values.push_back(half / 1024.0);
  }
  for (const double v : values) {
    for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v), -v}) {
      if (w == 0 || !std::isfinite(w)) continue;
      char expected[40];
      std::snprintf(expected, sizeof expected, "%.6g", w);
      ASSERT_EQ(FigureNumber(w), expected) << std::hexfloat << w;
    }
  }
}

// The values near a rounding boundary, where a scaled product in double can fall on the wrong
// side: the doubles nearest the decimal halves d.dddddd5 × 10^k and their neighbours a few ulps
// away, powers of ten and 999999.5 × 10^k with theirs, and floats and doubles of every
// magnitude a figure draws, spread evenly over their exponents.
TEST(FigureNumber, MatchesPrintfNearEveryRoundingBoundary) {
  std::setlocale(LC_NUMERIC, "C");
  std::vector<double> values;
  uint64_t state = 0x2545f4914f6cdd1du;
  const auto next = [&state] {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545f4914f6cdd1du;
  };
  char text[64];
  for (int k = -30; k <= 30; ++k) {
    for (const char* mantissa : {"1", "9.999995", "9.999994999", "1.000005", "999999.5", "99999.95"}) {
      std::snprintf(text, sizeof text, "%se%d", mantissa, k);
      values.push_back(std::strtod(text, nullptr));
    }
    for (int i = 0; i < 200; ++i) {
      // Seven digits ending in 5: the sixth-digit half of a random six-digit number.
      std::snprintf(text, sizeof text, "%llu5e%d", static_cast<unsigned long long>(100000 + next() % 900000), k - 6);
      values.push_back(std::strtod(text, nullptr));
    }
  }
  for (int i = 0; i < 20000; ++i) {
    const double exponent = static_cast<double>(next() % 60000) / 1000.0 - 25.0;  // 1e-25 to 1e35
    const double mantissa = 1.0 + static_cast<double>(next() >> 11) * 0x1p-53;
    const double v = std::pow(10.0, exponent) * mantissa;
    values.push_back(v);
    values.push_back(static_cast<float>(v));
  }
  size_t checked = 0;
  for (const double v : values) {
    ASSERT_TRUE(std::isfinite(v) && v != 0) << v;
    double w = v;
    for (int step = 0; step < 3; ++step) w = std::nextafter(w, 0.0);  // three ulps below
    for (int step = 0; step < 7; ++step, w = std::nextafter(w, 2 * v)) {
      for (const double x : {w, -w}) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.6g", x);
        ASSERT_EQ(FigureNumber(x), expected) << std::hexfloat << x;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 400000u);
}

TEST(FigureText, LeavesOutWhatCannotBeDrawnAndKeepsLabelsOnTheirLine) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  FigureText f;
  f.View(300, 100)
      .Rect("part", 0, 0, nan, 1)
      .Line("load", {{0, 0}, {inf, 1}})
      .Line("part", {{1, 1}})
      .Area("fluid", {{0, 0}, {1, 1}})
      .Circle("two words", 1, 2, 3)
      .Text(1, 2, "first\nrect part 0 0 9 9")
      .Point("state", 1.5, -2, "")
      .Dim(0, 0, 10, 0, "bore Ø");
  EXPECT_EQ(f.str(),
            "view 300 100\n"
            "circle two-words 1 2 3\n"
            "text 1 2 first rect part 0 0 9 9\n"
            "point state 1.5 -2\n"
            "dim 0 0 10 0 bore Ø\n");
}

TEST(FigureText, DrawsADimensionsExtensionLinesAcrossItLowerCoordinateFirst) {
  FigureText f;
  f.ExtendedDim(50, 110, 50, 40, 58, 44, "bore Ø").ExtendedDim(222, 140, 136, 140, 120, 146, "stroke");
  EXPECT_EQ(f.str(),
            "line axis 58 40 44 40\n"
            "line axis 58 110 44 110\n"
            "dim 50 110 50 40 bore Ø\n"
            "line axis 136 120 136 146\n"
            "line axis 222 120 222 146\n"
            "dim 222 140 136 140 stroke\n");
}

TEST(Sketches, ReadByTheGrammarAndNameWhatTheInputsAskFor) {
  const struct {
    const char* screen;
    std::string text;
    std::vector<std::string> names;
  } kSketches[] = {
      {"air-cylinder", AirCylinderSketch(), {"bore Ø", "rod Ø", "stroke", "supply pressure", "air"}},
      {"hydraulic-cylinder", HydraulicCylinderSketch(), {"bore Ø", "rod Ø", "stroke", "working pressure", "oil"}},
      {"bolt", BoltSketch(), {"bolt Ø d", "total load W", "n bolts share the load"}},
      {"pipe", PipeSketch(), {"outside Ø D", "wall t", "pressure P"}},
      {"spring", SpringSketch(), {"wire Ø d", "mean coil Ø D", "active coils n", "free height", "load F"}},
      {"conveyor", ConveyorSketch(),
       {"drum Ø", "pitch Ø", "load mass", "motor", "reducer", "connection factor:", "load factor: where on"}},
  };
  for (const auto& s : kSketches) {
    SCOPED_TRACE(s.screen);
    const std::vector<Command> commands = ReadFigure(s.text);
    ASSERT_FALSE(commands.empty());
    ASSERT_EQ(commands[0].name, "view");
    const double w = commands[0].numbers[0], h = commands[0].numbers[1];
    EXPECT_EQ(w, 300);  // the page's figure width, which the label positions assume
    int dims = 0, loads = 0;
    for (const Command& c : commands) {
      dims += c.name == "dim";
      loads += c.cls == "load";
      EXPECT_NE(c.name, "plot");
      // Every coordinate inside the view box.
      if (c.name == "line" || c.name == "area" || c.name == "dim" || c.name == "text") {
        const std::size_t pairs = c.name == "dim" ? 2 : c.numbers.size() / 2;
        for (std::size_t k = 0; k < pairs; ++k) {
          EXPECT_TRUE(c.numbers[2 * k] >= 0 && c.numbers[2 * k] <= w && c.numbers[2 * k + 1] >= 0 && c.numbers[2 * k + 1] <= h)
              << c.name << " " << c.label;
        }
      }
      if (c.name == "rect") {
        EXPECT_TRUE(c.numbers[0] >= 0 && c.numbers[0] + c.numbers[2] <= w && c.numbers[1] >= 0 &&
                    c.numbers[1] + c.numbers[3] <= h);
      }
    }
    EXPECT_GE(dims, 1);
    EXPECT_GE(loads, 1);
    const std::vector<std::string> labels = Labels(commands);
    for (const std::string& name : s.names) {
      EXPECT_NE(std::find(labels.begin(), labels.end(), name), labels.end()) << name;
    }
  }
}

const Command* FindPoint(const std::vector<Command>& commands, const std::string& cls, const std::string& label) {
  for (const Command& c : commands) if (c.name == "point" && c.cls == cls && c.label == label) return &c;
  return nullptr;
}

TEST(TrajectoryFigure, MarksPeakAndRangeAtTheComputedValuesToOneScale) {
  // 30 m/s at 40°: the screen shows 18.97 m peak, 90.37 m range; a 20 m throw landing at 10.1 m.
  const std::vector<Command> commands =
      ReadFigure(TrajectoryFigure(HorizontalPath{20, 10.1f}, ObliquePath{18.97f, 90.37f}, FallPath{35}));
  ASSERT_FALSE(commands.empty());
  ASSERT_EQ(commands[0].name, "plot");
  const std::vector<double>& r = commands[0].numbers;
  // A metre as long across as up: the ranges have the page's plot box's shape.
  EXPECT_NEAR((r[3] - r[2]) / (r[1] - r[0]), 136.0 / 242.0, 1e-5);
  const auto at = [](const Command* c, double x, double y) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(FigureNumber(c->numbers[0]), FigureNumber(x));
    EXPECT_EQ(FigureNumber(c->numbers[1]), FigureNumber(y));
  };
  at(FindPoint(commands, "peak", "peak"), 90.37f / 2, 18.97f);
  at(FindPoint(commands, "range", "range"), 90.37f, 0);
  at(FindPoint(commands, "range", "distance"), 10.1f, 0);
  at(FindPoint(commands, "state", "launch"), 0, 20);
  at(FindPoint(commands, "state", "free fall"), 0, 35);
  // Every path inside the ranges, the oblique one's highest point at the peak, each ending on
  // the ground where its mark is.
  std::vector<const Command*> paths;
  for (const Command& c : commands) if (c.name == "line" && c.cls == "path") paths.push_back(&c);
  ASSERT_EQ(paths.size(), 3u);
  for (const Command* p : paths) {
    for (std::size_t k = 0; k < p->numbers.size(); k += 2) {
      EXPECT_TRUE(p->numbers[k] >= r[0] && p->numbers[k] <= r[1] && p->numbers[k + 1] >= r[2] && p->numbers[k + 1] <= r[3]);
    }
    EXPECT_EQ(p->numbers.back(), 0);
  }
  const std::vector<double>& oblique = paths[2]->numbers;
  double top = 0;
  for (std::size_t k = 1; k < oblique.size(); k += 2) top = std::max(top, oblique[k]);
  EXPECT_EQ(FigureNumber(top), FigureNumber(18.97f));
  EXPECT_EQ(FigureNumber(oblique[oblique.size() - 2]), FigureNumber(90.37f));
}

TEST(TrajectoryFigure, DrawsOnlyTheCasesComputedAndNothingForNone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(TrajectoryFigure(std::nullopt, std::nullopt, std::nullopt), "");
  // A negative drop height gives the screen no speed; a case that is not finite is not drawn.
  EXPECT_EQ(TrajectoryFigure(HorizontalPath{-5, nan}, std::nullopt, FallPath{nan}), "");
  const std::vector<Command> oblique = ReadFigure(TrajectoryFigure(std::nullopt, ObliquePath{2.55f, 20.39f}, FallPath{nan}));
  EXPECT_NE(FindPoint(oblique, "peak", "peak"), nullptr);
  EXPECT_EQ(FindPoint(oblique, "state", "free fall"), nullptr);
  // All zeros (a launch speed of 0) still has a plot with ranges to draw in.
  const std::vector<Command> still = ReadFigure(TrajectoryFigure(std::nullopt, ObliquePath{0, 0}, std::nullopt));
  ASSERT_FALSE(still.empty());
  EXPECT_GT(still[0].numbers[1], still[0].numbers[0]);
  EXPECT_GT(still[0].numbers[3], still[0].numbers[2]);
  // Straight up (90°): no range across, the path up and down at x 0.
  const std::vector<Command> up = ReadFigure(TrajectoryFigure(std::nullopt, ObliquePath{45.89f, 0}, std::nullopt));
  ASSERT_FALSE(up.empty());
  EXPECT_GT(up[0].numbers[3], 45.89);
}

TEST(TsDiagramFigure, JoinsTheBranchesAtTheCriticalPointAndSkipsPointsNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<TsPoint> liquid = {{0, 0.01}, {1.3072, 100}, {nan, 200}, {4.407, 373.946}};
  const std::vector<TsPoint> vapour = {{9.1555, 0.01}, {7.3541, 100}, {4.407, 373.946}};
  const std::vector<TsPoint> isobar = {{1.3, 100}, {2.7965, 250.35}, {6.0696, 250.35}, {6.7714, 400}};
  const std::vector<Command> commands =
      ReadFigure(TsDiagramFigure(liquid, vapour, isobar, TsPoint{6.7714, 400}, "s (kJ/kg·K)", "T (°C)", "4 MPa"));
  ASSERT_GE(commands.size(), 6u);
  EXPECT_EQ(commands[0].name, "plot");
  EXPECT_EQ(commands[1].label, "s (kJ/kg·K)");
  EXPECT_EQ(commands[2].label, "T (°C)");
  const std::vector<double>& r = commands[0].numbers;
  EXPECT_TRUE(r[0] < 0 && r[1] > 9.1555 && r[2] < 0.01 && r[3] > 400);
  const Command* sat = nullptr;
  for (const Command& c : commands) if (c.cls == "sat") sat = &c;
  ASSERT_NE(sat, nullptr);
  EXPECT_EQ(sat->numbers, (std::vector<double>{0, 0.01, 1.3072, 100, 4.407, 373.946, 7.3541, 100, 9.1555, 0.01}));
  // The state: a dot and a ring round it, its name beside it; the isobar's end is plain, its
  // pressure written beside it.
  EXPECT_NE(FindPoint(commands, "state", ""), nullptr);
  const auto count = [&](const std::string& name, const std::string& cls, const std::string& label) {
    return std::count_if(commands.begin(), commands.end(),
                         [&](const Command& c) { return c.name == name && c.cls == cls && c.label == label; });
  };
  EXPECT_EQ(count("circle", "state", ""), 1);
  EXPECT_EQ(count("text", "", "state"), 1);
  EXPECT_EQ(count("text", "", "4 MPa"), 1);
  for (const Command& c : commands) EXPECT_FALSE(c.name == "point" && c.cls == "isobar") << c.label;
  EXPECT_EQ(TsDiagramFigure({}, {}, {}, std::nullopt, "s", "T"), "");
  EXPECT_EQ(TsDiagramFigure({{nan, 1}}, {}, {}, TsPoint{1, nan}, "s", "T"), "");
}


// The texts of a figure as the page sizes them (figures.js: 7 units a character, in a plot box
// 242 by 136 units; a line of its 12.5-unit font 13 high): every text of a T–s diagram inside the box and clear of the
// curves, and of the other texts.
struct TextBox {
  std::string label;
  double x0, y0, x1, y1;
};

void ExpectTextsClear(const std::string& figure, const std::string& context) {
  const std::vector<Command> commands = ReadFigure(figure);
  ASSERT_FALSE(commands.empty()) << context;
  ASSERT_EQ(commands[0].name, "plot") << context;
  const std::vector<double>& r = commands[0].numbers;
  const auto x = [&](double s) { return (s - r[0]) * 242 / (r[1] - r[0]); };
  const auto y = [&](double t) { return (r[3] - t) * 136 / (r[3] - r[2]); };
  std::vector<TextBox> texts;
  for (const Command& c : commands) {
    if (c.name != "text") continue;
    size_t chars = 0;
    for (const char ch : c.label) chars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    const double w = static_cast<double>(chars) * 7;
    texts.push_back({c.label, x(c.numbers[0]) - w / 2, y(c.numbers[1]) - 6.5, x(c.numbers[0]) + w / 2,
                     y(c.numbers[1]) + 6.5});
  }
  ASSERT_FALSE(texts.empty()) << context;
  for (const TextBox& b : texts) {
    EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= 242 && b.y1 <= 136) << context << ": " << b.label;
    for (const TextBox& o : texts) {
      const bool overlap = &o != &b && b.x0 < o.x1 - 0.5 && o.x0 < b.x1 - 0.5 && b.y0 < o.y1 - 0.5 && o.y0 < b.y1 - 0.5;
      EXPECT_FALSE(overlap) << context << ": " << b.label << " on " << o.label;
    }
    for (const Command& c : commands) {
      if (c.name != "line") continue;
      // Sample each segment finely: no sample inside the box.
      for (size_t k = 2; k + 1 < c.numbers.size(); k += 2) {
        for (int i = 0; i <= 50; ++i) {
          const double u = i / 50.0;
          const double px = x(c.numbers[k - 2] + u * (c.numbers[k] - c.numbers[k - 2]));
          const double py = y(c.numbers[k - 1] + u * (c.numbers[k + 1] - c.numbers[k - 1]));
          const bool inside = px > b.x0 && px < b.x1 && py > b.y0 && py < b.y1;
          if (inside) {
            ADD_FAILURE() << context << ": " << c.cls << " line through \"" << b.label << "\"\n" << figure;
            i = 51;
            k = c.numbers.size();
          }
        }
      }
    }
  }
}

// The steam screens' diagrams as they draw them after the frame: the state (or both saturated
// states) marked with a ring and labelled with its values as the answers show them, labels
// clear of the lines, the isobar's end plain.
TEST(TsDiagramFigure, ScreensLabelTheirStatesWithTheirValuesClearOfTheLines) {
  struct Case {
    const char* screen;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, int>> selected;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"steam-properties", {{"PressureInput", "4"}, {"TemperatureInput", "400"}}, {}, {"T 400 °C", "s 6.771192"}},
      // Wet steam: the state lies on the isobar's flat across the dome.
      {"steam-properties", {{"PressureInput", "10"}, {"QualityInput", "0.5"}}, {{"ModeDropdown", 3}},
       {"T 310.9995 °C"}},
      {"steam-properties", {{"PressureInput", "100"}, {"TemperatureInput", "20"}}, {{"PressureUnitDropdown", 0}},
       {"T 20 °C"}},
      {"steam-properties", {{"PressureInput", "1"}, {"TemperatureInput", "1500"}}, {{"TemperatureUnitDropdown", 1}},
       {"T 1500 K"}},
      {"steam-saturation", {{"PressureInput", "10"}}, {{"PressureUnitDropdown", 2}},
       {"liquid", "vapour", "T 179.8856 °C"}},
      {"steam-saturation", {{"TemperatureInput", "370"}}, {{"ModeDropdown", 1}}, {"liquid", "vapour"}},
      {"steam-saturation", {{"TemperatureInput", "100"}}, {{"ModeDropdown", 1}, {"EnergyUnitDropdown", 1}},
       {"liquid", "vapour", "T 100 °C"}},
      {"steam-saturation", {{"PressureInput", "3000"}}, {{"PressureUnitDropdown", 7}}, {"liquid", "vapour"}},
  };
  for (const Case& c : cases) {
    NullHost host;
    Runtime runtime(AllScreens(), host);
    ASSERT_TRUE(runtime.Load(c.screen));
    for (const auto& [name, index] : c.selected) {
      runtime.Select(*runtime.FindWidget(name), index);
    }
    for (const auto& [name, text] : c.typed) runtime.Edit(*runtime.FindWidget(name), text);
    runtime.RunFrame();
    const std::string& figure = runtime.Widgets()[*runtime.FindWidget("ts-diagram")].figure.text;
    const std::string context = std::string(c.screen) + " " + c.typed[0].second;
    const std::vector<Command> commands = ReadFigure(figure);
    for (const std::string& label : c.labels) {
      EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                              [&](const Command& k) { return k.name == "text" && k.label == label; }))
          << context << " lacks " << label << "\n" << figure;
    }
    const long rings = std::count_if(commands.begin(), commands.end(),
                                     [](const Command& k) { return k.name == "circle" && k.cls == "state"; });
    EXPECT_EQ(rings, std::string(c.screen) == "steam-saturation" ? 2 : 1) << context;
    for (const Command& k : commands) EXPECT_FALSE(k.name == "point" && k.cls != "state") << context;
    ExpectTextsClear(figure, context);
  }
}

// A steam screen's diagram after runs of edits and frames (each drawing takes the figure's
// place, the text before kept as room for the next) is the diagram of a screen that opened on
// the last inputs, on both screens.
TEST(TsDiagram, DiagramAfterEditsIsTheFreshScreensDiagram) {
  struct Step {
    const char* widget;
    const char* text;  // typed, or for a drop-down the index selected
    bool frame;
  };
  const std::pair<const char*, std::vector<Step>> runs[] = {
      {"steam-properties",
       {{"PressureInput", "10", true}, {"TemperatureInput", "20", true}, {"TemperatureInput", "500", true},
        {"TemperatureInput", "x", true}, {"TemperatureInput", "311", false}, {"TemperatureInput", "350", true},
        {"EnergyUnitDropdown", "1", true}, {"PressureInput", "1", true}, {"TemperatureInput", "800", true}}},
      {"steam-saturation",
       {{"PressureInput", "10", true}, {"PressureInput", "1", true}, {"PressureInput", "", true},
        {"PressureInput", "0.1", true}, {"TemperatureUnitDropdown", "2", true}, {"PressureInput", "5", true}}},
  };
  for (const auto& [screen, steps] : runs) {
    NullHost host;
    Runtime edited(AllScreens(), host);
    ASSERT_TRUE(edited.Load(screen));
    // The last text or index of each widget, in the order first given.
    std::vector<std::pair<const char*, const char*>> last;
    const auto apply = [](Runtime& runtime, const char* widget, const char* text) {
      const size_t w = *runtime.FindWidget(widget);
      if (runtime.Widgets()[w].spec->kind == WidgetKind::Dropdown) runtime.Select(w, std::stoll(text));
      else runtime.Edit(w, text);
    };
    for (const Step& step : steps) {
      apply(edited, step.widget, step.text);
      const auto same = std::find_if(last.begin(), last.end(),
                                     [&](const auto& l) { return std::string_view(l.first) == step.widget; });
      if (same == last.end()) last.emplace_back(step.widget, step.text);
      else same->second = step.text;
      if (!step.frame) continue;  // edits in a burst: one drawing in the next frame
      edited.RunFrame();
      Runtime fresh(AllScreens(), host);
      ASSERT_TRUE(fresh.Load(screen));
      for (const auto& [widget, text] : last) apply(fresh, widget, text);
      fresh.RunFrame();
      const auto figure = [](Runtime& r) { return r.Widgets()[*r.FindWidget("ts-diagram")].figure.text; };
      EXPECT_EQ(figure(edited), figure(fresh)) << screen << " after " << step.widget << " " << step.text;
    }
  }
}

}  // namespace
}  // namespace engcalc
