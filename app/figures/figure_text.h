// Writes the text of a figure that the page draws as SVG: one command a line (view, plot,
// xlabel, ylabel, line, area, rect, circle, dim, point, text), numbers in plain ASCII with a
// decimal point and at most six significant digits, whatever the C library's locale says. It
// knows no geometry: callers choose every coordinate. A command with a number that is not
// finite is left out whole, and a label cannot start a line of its own.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engcalc {

struct FigurePoint {
  double x;
  double y;
};

// A number as the figure text writes it: like printf's "%.6g" in the C locale ("0.1", "1e+06",
// "-2.5"); minus zero is "0". Not meant for values that are not finite.
std::string FigureNumber(double value);

// Appends a point of a line as the figure text writes it (" x y") and returns true; appends
// nothing and returns false when a coordinate is not finite. For a curve whose text is kept and
// drawn again (FigureText::LinePoints).
bool AppendFigurePoint(std::string& text, const FigurePoint& point);

class FigureText {
 public:
  FigureText() = default;
  // Commands written after `text` (whole commands already, or empty): for a figure that
  // continues a text kept from before.
  explicit FigureText(std::string text) : text_(std::move(text)) {}

  FigureText& View(double width, double height);
  FigureText& Plot(double xMin, double xMax, double yMin, double yMax);
  FigureText& XLabel(std::string_view label);
  FigureText& YLabel(std::string_view label);
  // Two or more points; fewer write nothing.
  FigureText& Line(std::string_view cls, std::span<const FigurePoint> points);
  FigureText& Line(std::string_view cls, std::initializer_list<FigurePoint> points);
  // A line through `count` points written by AppendFigurePoint, `points` their text; fewer
  // than two write nothing.
  FigureText& LinePoints(std::string_view cls, std::string_view points, size_t count);
  // Three or more points; fewer write nothing.
  FigureText& Area(std::string_view cls, std::span<const FigurePoint> points);
  FigureText& Area(std::string_view cls, std::initializer_list<FigurePoint> points);
  FigureText& Rect(std::string_view cls, double x, double y, double width, double height);
  FigureText& Circle(std::string_view cls, double cx, double cy, double r);
  FigureText& Dim(double x1, double y1, double x2, double y2, std::string_view label);
  // A dimension after its two extension lines ("axis"), each from `from` to `to` across it: at
  // y1 and y2 for an upright dimension (x1 == x2), at x1 and x2 for a level one; the line at the
  // smaller coordinate first.
  FigureText& ExtendedDim(double x1, double y1, double x2, double y2, double from, double to,
                          std::string_view label);
  FigureText& Point(std::string_view cls, double x, double y, std::string_view label);
  FigureText& Text(double x, double y, std::string_view label);

  // Room for a text of `size` characters, for a caller that knows about how long it will be.
  FigureText& Reserve(size_t size) {
    text_.reserve(size);
    return *this;
  }

  const std::string& str() const& { return text_; }
  std::string str() && { return std::move(text_); }

 private:
  // Starts a command at the end of the text; Finish ends its line, or takes it back out when a
  // number in it was not finite.
  void Begin(std::string_view command);
  void Word(std::string_view word);
  // A command of a class and a run of at least `least` points (line, area).
  FigureText& Points(std::string_view command, std::string_view cls, std::span<const FigurePoint> points,
                     size_t least);
  void Number(double value);
  void Label(std::string_view label);
  void Finish();

  std::string text_;
  size_t start_ = 0;  // where the command being written starts
  bool bad_ = false;
};

}  // namespace engcalc
