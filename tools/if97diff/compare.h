// The comparison of the library's states with the reference answers, grouped by input pair and
// region, and its report. It runs nothing and reads no file: the caller supplies the states,
// the library's results and the reference's answers.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "steam/if97.h"
#include "tools/if97diff/states.h"

namespace engcalc::if97diff {

// One line of the reference script's output (see reference.py). For a saturation request the
// liquid's properties are in v, h, s, u and the vapour's in vVapour, hVapour, sVapour, uVapour.
// mu and k are the viscosity and conductivity of a single-phase state or of a wet state's
// saturated liquid, muVapour and kVapour its vapour's, sigma its surface tension (NaN where none).
struct Answer {
  bool ok = false;
  bool warned = false;  // its solver warned: not converged
  std::string error;
  int region = 0;
  double x = 0, T = 0, p = 0, v = 0, h = 0, s = 0, u = 0, cp = 0, cv = 0, w = 0;
  double vVapour = 0, hVapour = 0, sVapour = 0, uVapour = 0;
  double mu = 0, k = 0, muVapour = 0, kVapour = 0, sigma = 0;
};
// Parses one output line (its id first) into id and answer; false on a malformed line.
bool ParseAnswer(std::string_view line, std::string& id, Answer& answer, bool saturation);

// Where the reference is known to leave the release's equations: wet steam above 623.15 K.
// There it takes the saturated volumes from the backward equations without iteration (from a
// dryness fraction), or solves region 3's single-phase equation inside the two-phase dome
// (from enthalpy or entropy, where it returns a single-phase state). Such a state is compared
// with the release's saturated liquid and vapour (the reference's satp and satt answers)
// instead, and checked against the release's equations directly.
bool ReferenceDeparts(const std::optional<if97::State>& library);

class Comparison {
 public:
  // Each compared state's largest difference, one line each: ID PAIR A B REGION
  // REFERENCE-REGION PROPERTY DIFFERENCE, and every failure (none when null).
  explicit Comparison(std::FILE* log = nullptr) : log_(log) {}
  // `saturation`: the release's saturated states at the state's own input, its pressure or (for
  // T, x) its temperature, for a state where ReferenceDeparts holds (else null).
  void Add(const Case& c, const std::optional<if97::State>& library, const Answer* answer,
           const Answer* saturation);
  // Prints the table and the lists; true when every check passed.
  bool Report(std::FILE* out) const;

 private:
  struct Worst {
    double value = 0;
    std::string property;
    int id = -1;
  };
  struct Row {
    int states = 0, compared = 0, over = 0, phase = 0, boundary = 0;
    Worst worst;         // against the reference (or, for departures, the release's saturation)
    Worst departure;     // the reference's own answer where it departs (reported, not checked)
    Worst consistency;   // the library against the release's equations
    Worst boundaryGap;   // the library against the reference's state in the neighbouring region
    Worst conditioned;   // above 623.15 K: the difference in units of ε times the conditioning
    Worst transport;     // viscosity, conductivity, surface tension against the reference
    int transportCompared = 0, transportOver = 0;
    double tolerance = 0;
  };
  struct Key {
    int pair, region;  // region 6: wet steam above 623.15 K
    auto operator<=>(const Key&) const = default;
  };
  void Fail(const Case& c, const std::string& what);
  void CompareTransport(const Case& c, const if97::State& library, const Answer& answer, Row& row);
  static void Keep(Worst& worst, double value, std::string_view property, int id);

  std::FILE* log_;
  std::map<Key, Row> rows_;
  std::map<int, Case> cases_;  // the states named in the report
  std::vector<std::string> failures_;
  std::vector<std::string> notes_;  // reference failures, known phase disagreements
  int notCompared_ = 0, noRelease_ = 0, blend_ = 0, total_ = 0, knownPhase_ = 0, failed_ = 0;
};

}  // namespace engcalc::if97diff
