// The T–s diagram (plots.h): its base of curves and captions, and the marks and labels drawn
// over it.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "app/figures/figure_bounds.h"
#include "app/figures/figure_text.h"
#include "app/figures/plots.h"

namespace engcalc {

namespace {

// The page's plot box in its own units, and how it sizes a label (figures.js: PLOT, extent()):
// a character 7 units wide; lines of a label 13 apart (the page's font is 12.5 units).
constexpr double kPlotWidth = 242, kPlotHeight = 136;
constexpr double kCharWidth = 7, kLineHeight = 13;
constexpr double kRing = 6;  // the radius of a mark's ring, in plot units

size_t Characters(std::string_view text) {
  size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

using Spot = TsDiagramBase::Spot;
using LabelBox = TsDiagramBase::Box;

bool Overlap(const LabelBox& a, const LabelBox& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The grid of cells that the curves mark (TsDiagramBase::Crosses).
constexpr int kColumns = 64, kRows = 36;
constexpr double kCellWidth = kPlotWidth / kColumns, kCellHeight = kPlotHeight / kRows;

// TsDiagramBase's masks: of each row, then of each run of 2^k rows from row r, k below kLevels.
constexpr int kLevels = 6;  // runs of up to 32 rows
static_assert(kRows < 2 << (kLevels - 1));
constexpr size_t Run(int k, int r) { return static_cast<size_t>(k * kRows + r); }

}  // namespace

TsDiagramBase::TsDiagramBase(const std::vector<TsPoint>& liquid, const std::vector<TsPoint>& vapour,
                             const std::vector<TsPoint>& isobar, std::string_view sCaption, std::string_view tCaption,
                             std::string_view isobarLabel, const std::vector<TsPoint>& alsoShown) {
  const auto finite = [](const TsPoint& p) { return std::isfinite(p.s) && std::isfinite(p.t); };
  std::vector<FigurePoint> dome, bar;
  for (const TsPoint& p : liquid) if (finite(p)) dome.push_back({p.s, p.t});
  for (auto p = vapour.rbegin(); p != vapour.rend(); ++p) {
    // The branches meet at the critical point: given on both, it is drawn once.
    if (finite(*p) && (dome.empty() || dome.back().x != p->s || dome.back().y != p->t)) dome.push_back({p->s, p->t});
  }
  for (const TsPoint& p : isobar) if (finite(p)) bar.push_back({p.s, p.t});
  FigureBounds box;
  for (const FigurePoint& p : dome) box.Add(p.x, p.y);
  for (const FigurePoint& p : bar) box.Add(p.x, p.y);
  for (const TsPoint& p : alsoShown) if (finite(p)) box.Add(p.s, p.t);
  if (box.empty) return;
  empty_ = false;
  const double w = std::max(box.x1 - box.x0, 1e-3 * std::max(1.0, std::abs(box.x0)));
  const double t = std::max(box.y1 - box.y0, 1e-3 * std::max(1.0, std::abs(box.y0)));
  // Room above for the labels of states near the top.
  x0_ = box.x0 - 0.04 * w;
  x1_ = box.x1 + 0.06 * w;
  y0_ = box.y0 - 0.08 * t;
  y1_ = box.y1 + 0.1 * t;
  FigureText text;
  text.Plot(x0_, x1_, y0_, y1_).XLabel(sCaption).YLabel(tCaption);
  text.Line("sat", dome).Line("isobar", bar);
  // Each curve's cells: its segments walked in steps of under half a cell.
  cells_.assign(kRows, 0);
  for (const std::vector<FigurePoint>* line : {&dome, &bar}) {
    for (size_t k = 1; k < line->size(); ++k) {
      const Spot a = Plot({(*line)[k - 1].x, (*line)[k - 1].y}), b = Plot({(*line)[k].x, (*line)[k].y});
      const double cells = std::max(std::abs(b.x - a.x) / kCellWidth, std::abs(b.y - a.y) / kCellHeight);
      const int steps = static_cast<int>(std::min(4.0 * kColumns, std::ceil(2 * cells))) + 1;
      for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps;
        const double col = (a.x + u * (b.x - a.x)) / kCellWidth, row = (a.y + u * (b.y - a.y)) / kCellHeight;
        if (col >= 0 && col < kColumns && row >= 0 && row < kRows) {
          cells_[static_cast<size_t>(row)] |= uint64_t{1} << static_cast<int>(col);
        }
      }
    }
  }
  // Above the rows, the masks of runs of 2, 4, ... 32 rows ORed together: a run of rows from
  // two of them.
  cells_.resize(kRows * kLevels, 0);
  for (int k = 1; k < kLevels; ++k) {
    for (int r = 0; r + (1 << k) <= kRows; ++r) {
      cells_[Run(k, r)] = cells_[Run(k - 1, r)] | cells_[Run(k - 1, r + (1 << (k - 1)))];
    }
  }
  // The pressure beside the isobar's hot end, which has no dot: a dot there would read as a
  // second state.
  if (!bar.empty() && !isobarLabel.empty()) {
    const auto hot = std::max_element(bar.begin(), bar.end(), [](auto& a, auto& b) { return a.y < b.y; });
    taken_.push_back(Label(text, Plot({hot->x, hot->y}), {&isobarLabel, 1}, 4, taken_));
  }
  text_ = std::move(text).str();
}

Spot TsDiagramBase::Plot(const TsPoint& p) const {
  return {(p.s - x0_) * kPlotWidth / (x1_ - x0_), (y1_ - p.t) * kPlotHeight / (y1_ - y0_)};
}

TsPoint TsDiagramBase::Data(const Spot& s) const {
  return {x0_ + s.x * (x1_ - x0_) / kPlotWidth, y1_ - s.y * (y1_ - y0_) / kPlotHeight};
}

bool TsDiagramBase::Crosses(const Box& b) const {
  const int c0 = std::max(0, static_cast<int>(b.x0 / kCellWidth));
  const int c1 = std::min(kColumns - 1, static_cast<int>(b.x1 / kCellWidth));
  const int r0 = std::max(0, static_cast<int>(b.y0 / kCellHeight));
  const int r1 = std::min(kRows - 1, static_cast<int>(b.y1 / kCellHeight));
  if (c0 > c1 || r0 > r1) return false;
  const uint64_t mask = (c1 - c0 == 63 ? ~uint64_t{0} : ((uint64_t{1} << (c1 - c0 + 1)) - 1)) << c0;
  const int k = std::bit_width(static_cast<unsigned>(r1 - r0 + 1)) - 1;  // 2^k rows <= the run
  return ((cells_[Run(k, r0)] | cells_[Run(k, r1 + 1 - (1 << k))]) & mask) != 0;
}

bool TsDiagramBase::Shows(const TsPoint& p) const {
  return !empty_ && std::isfinite(p.s) && std::isfinite(p.t) && p.s >= x0_ && p.s <= x1_ && p.t >= y0_ && p.t <= y1_;
}

TsDiagramBase::Box TsDiagramBase::Label(FigureText& text, const Spot& at, std::span<const std::string_view> lines,
                                         double gap, std::span<const Box> avoid) const {
  if (lines.empty()) return {};
  size_t widest = 0;
  for (const std::string_view line : lines) widest = std::max(widest, Characters(line));
  const double w = static_cast<double>(widest) * kCharWidth, h = static_cast<double>(lines.size()) * kLineHeight;
  // Beside the point in one of eight directions, as near as can be: the first place by
  // crossings of the curves, then overlaps of other labels, then distance.
  Box best{};
  double bestScore = -1;
  for (const double away : {gap, gap + 6, gap + 14, gap + 26, gap + 42, gap + 60, gap + 80, gap + 104}) {
    // Corners, above and below, then level with the point: centred on its height, or just
    // above or below it (clear of a level line through it, such as the isobar across the dome).
    const double right = at.x + away, left = at.x - away - w, up = at.y - away - h, down = at.y + away;
    const double cx[] = {right, right, left, left, at.x - w / 2, at.x - w / 2,
                         right, left, right, left, right, left};
    const double cy[] = {up, down, up, down, up, down,
                         at.y - h / 2, at.y - h / 2, at.y - 4 - h, at.y - 4 - h, at.y + 4, at.y + 4};
    for (size_t k = 0; k < std::size(cx); ++k) {
      const Box b{cx[k], cy[k], cx[k] + w, cy[k] + h};
      if (b.x0 < 0 || b.y0 < 0 || b.x1 > kPlotWidth || b.y1 > kPlotHeight) continue;
      double score = away + 1000 * Crosses(b);
      // Overlaps only add: a place already no better than the best is not counted further.
      for (size_t o = 0; o < avoid.size() && (bestScore < 0 || score < bestScore); ++o) score += 100 * Overlap(avoid[o], b);
      if (bestScore < 0 || score < bestScore) {
        best = b;
        bestScore = score;
        // Nothing at this distance scores less than the distance itself: the first such place is the one.
        if (score == away) break;
      }
    }
    if (bestScore >= 0 && bestScore < 100) break;  // clear at this distance
  }
  if (bestScore < 0) best = {at.x - w / 2, at.y + gap, at.x + w / 2, at.y + gap + h};  // no room inside: below
  for (size_t k = 0; k < lines.size(); ++k) {
    const TsPoint p = Data({(best.x0 + best.x1) / 2, best.y0 + kLineHeight * (static_cast<double>(k) + 0.5)});
    text.Text(p.s, p.t, lines[k]);
  }
  return best;
}

void TsDiagramBase::With(std::span<const TsMark> marks, std::string& text) const {
  if (empty_) {
    text.clear();
    return;
  }
  // The boxes the labels keep clear of: the base's, each shown mark's ring, then each label
  // placed. A few fit here; more take the heap.
  constexpr size_t kKept = 16;
  std::array<Box, kKept> kept;
  std::vector<Box> more;
  const size_t most = taken_.size() + 2 * marks.size();
  const std::span<Box> room = most <= kKept ? std::span<Box>(kept) : (more.resize(most), std::span<Box>(more));
  size_t boxes = std::copy(taken_.begin(), taken_.end(), room.begin()) - room.begin();
  for (const TsMark& m : marks) {
    if (!Shows(m.at)) continue;
    const Spot at = Plot(m.at);
    room[boxes++] = {at.x - kRing, at.y - kRing, at.x + kRing, at.y + kRing};
  }
  // The marks are written straight after the base's text, in the room `text` has.
  text.reserve(text_.size() + 160 * marks.size());  // the marks and their labels, mostly without growing
  text.assign(text_);
  FigureText figure(std::move(text));
  for (const TsMark& m : marks) {
    if (!Shows(m.at)) continue;
    // A ring around the dot: the state stands apart from every other mark of the figure.
    figure.Circle("state", m.at.s, m.at.t, kRing * (x1_ - x0_) / kPlotWidth);
    figure.Point("state", m.at.s, m.at.t, "");
  }
  for (const TsMark& m : marks) {
    if (!Shows(m.at) || m.label.empty()) continue;
    room[boxes] = Label(figure, Plot(m.at), m.label, kRing + 2, room.first(boxes));
    ++boxes;
  }
  text = std::move(figure).str();
}

std::string TsDiagramFigure(const std::vector<TsPoint>& liquid, const std::vector<TsPoint>& vapour,
                            const std::vector<TsPoint>& isobar, std::optional<TsPoint> state,
                            std::string_view sCaption, std::string_view tCaption,
                            std::string_view isobarLabel) {
  std::vector<TsPoint> also;
  if (state) also.push_back(*state);
  const TsDiagramBase base(liquid, vapour, isobar, sCaption, tCaption, isobarLabel, also);
  static constexpr std::string_view kState[] = {"state"};
  const TsMark mark{state.value_or(TsPoint{}), kState};
  std::string text;
  base.With({&mark, state ? size_t{1} : size_t{0}}, text);
  return text;
}

}  // namespace engcalc
