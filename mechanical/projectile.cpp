// Projectile screen: three textbook cases of motion under standard gravity (9.80665 m/s²),
// each on its own button: a horizontal throw from a height, an oblique throw from the ground
// and a free fall. Heights in m, speeds in m/s, the angle in degrees above the horizontal.
#include <cmath>
#include <optional>
#include <string>

#include "app/figures/plots.h"
#include "app/screen.h"
#include "mechanical/formulas.h"
#include "app/screens.h"

namespace engcalc {

namespace {

// The correctly rounded 32-bit sine. A C library's sinf may be one unit in the last place off
// for some arguments, and differently so on each platform; the double sine rounded to float is
// the same everywhere and can change no displayed digit.
float Sine(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }

}  // namespace

// Flight time, then the distance from the displayed time.
HorizontalThrow ThrowFromHeight(float height, float speed, Precision precision) {
  const float t = RoundToHundredths(std::sqrt((height + height) / 9.80665f), precision);
  return {t, RoundToHundredths(t * speed, precision)};
}

// Time to the top, peak height and range.
ObliqueThrow ThrowFromGround(float speed, float degrees, Precision precision) {
  const float theta = (degrees * 3.1415927f) / 180.0f;
  const float s1 = Sine(theta);
  const float s2 = Sine(theta + theta);
  return {RoundToHundredths((s1 * speed) / 9.80665f, precision),
          RoundToHundredths(((s1 * s1) * (speed * speed)) / 19.6133f, precision),
          RoundToHundredths((s2 * (speed * speed)) / 9.80665f, precision)};
}

// Arrival speed, then the fall time from the displayed speed.
FreeFall FallFrom(float height, Precision precision) {
  const float v = RoundToHundredths(std::sqrt(height * 19.6133f), precision);
  return {v, RoundToHundredths(v / 9.80665f, precision)};
}

namespace {

class Parabola final : public Declared<Parabola>, public HorizontalThrow, public ObliqueThrow, public FreeFall {
 public:
  float launchHeight = 0, launchSpeed = 0, obliqueSpeed = 0, angle = 0, dropHeight = 0;
  // The cases computed so far, as drawn: from the inputs and the shown results.
  std::optional<HorizontalPath> horizontalPath;
  std::optional<ObliquePath> obliquePath;
  std::optional<FallPath> fallPath;
  std::string trajectory;

  void CalculateValues1() {
    HorizontalThrow::operator=(ThrowFromHeight(launchHeight, launchSpeed, precision()));
    horizontalPath = HorizontalPath{launchHeight, HorizontalThrow::distance};
    trajectory = TrajectoryFigure(horizontalPath, obliquePath, fallPath);
  }
  void CalculateValues2() {
    ObliqueThrow::operator=(ThrowFromGround(obliqueSpeed, angle, precision()));
    obliquePath = ObliquePath{peakHeight, range};
    trajectory = TrajectoryFigure(horizontalPath, obliquePath, fallPath);
  }
  void CalculateValues3() {
    FreeFall::operator=(FallFrom(dropHeight, precision()));
    fallPath = FallPath{dropHeight};
    trajectory = TrajectoryFigure(horizontalPath, obliquePath, fallPath);
  }

  static std::span<const Row<Parabola>> Rows() {
    static constexpr std::string_view kHorizontal[] = {"FTAnswer", "FDAnswer"};
    static constexpr std::string_view kOblique[] = {"PAAnswer", "PHAnswer", "HRAnswer"};
    static constexpr std::string_view kFall[] = {"SpeedAnswer", "TimeAnswer"};
    static constexpr Row<M> rows[] = {
        Heading("Projectile motion"),
        Heading("Horizontal throw from a height"),
        D::Input("HInput", "Launch height (m)", &M::launchHeight, "GetHInfo"),
        D::Input("SInput", "Horizontal launch speed (m/s)", &M::launchSpeed, "GetSInfo"),
        D::Calculate("Calculate horizontal throw", "CalculateValues1", &M::CalculateValues1, kHorizontal),
        D::Answer("FTAnswer", "Flight time", &M::flightTime, "sec"),
        D::Answer("FDAnswer", "Horizontal distance travelled", &M::distance, "m"),
        Heading("Oblique throw from the ground"),
        D::Input("S2Input", "Launch speed (m/s)", &M::obliqueSpeed, "GetS2Info"),
        D::Input("AngleInput", "Launch angle above the horizontal (degrees)", &M::angle, "GetAngleInfo"),
        D::Calculate("Calculate oblique throw", "CalculateValues2", &M::CalculateValues2, kOblique),
        D::Answer("PAAnswer", "Time to the top of the path", &M::timeToTop, "sec"),
        D::Answer("PHAnswer", "Peak height", &M::peakHeight, "m"),
        D::Answer("HRAnswer", "Horizontal range", &M::range, "m"),
        Heading("Free fall"),
        D::Input("H2Input", "Drop height (m)", &M::dropHeight, "GetH2Info"),
        D::Calculate("Calculate free fall", "CalculateValues3", &M::CalculateValues3, kFall),
        D::Answer("SpeedAnswer", "Speed on arrival", &M::arrivalSpeed, "m/sec"),
        D::Answer("TimeAnswer", "Fall time", &M::fallTime, "sec"),
        D::Drawing("trajectory", "The computed throws drawn to scale: the horizontal throw from its height, the oblique "
                   "throw with its peak and range, the fall.", &M::trajectory),
        Article("About this calculation", "parabola"),
    };
    return rows;
  }
};

}  // namespace

const ScreenLayout& ProjectileScreen() { return ScreenOf<Parabola>("projectile", "Projectile"); }

}  // namespace engcalc
