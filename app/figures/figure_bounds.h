// The range of a computed figure's points, from which its plot's range is made.
#pragma once

#include <algorithm>

namespace engcalc {

// The smallest box holding the points added; `empty` until one is.
struct FigureBounds {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool empty = true;
  void Add(double x, double y) {
    if (empty) {
      x0 = x1 = x;
      y0 = y1 = y;
      empty = false;
    }
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
};

}  // namespace engcalc
