// Transport properties keyed by two numbers, as the state functions are (a file of its own, so
// that a build which answers these calls elsewhere replaces exactly these).
#include <optional>

#include "steam/if97.h"
#include "steam/transport.h"

namespace engcalc::if97 {

namespace {

std::optional<Transport> Of(const std::optional<State>& s) {
  if (!s) return std::nullopt;
  return TransportOf(*s);
}

std::optional<SaturationTransport> Of(const std::optional<Saturation>& sat) {
  if (!sat) return std::nullopt;
  SaturationTransport t;
  t.liquid = TransportOf(sat->liquid);
  t.vapour = TransportOf(sat->vapour);
  t.surfaceTension = SurfaceTension(sat->T);
  return t;
}

}  // namespace

std::optional<Transport> TransportAtPT(double p, double T) { return Of(FromPT(p, T)); }
std::optional<Transport> TransportAtPH(double p, double h) { return Of(FromPH(p, h)); }
std::optional<Transport> TransportAtPS(double p, double s) { return Of(FromPS(p, s)); }
std::optional<SaturationTransport> SaturationTransportAtP(double p) { return Of(SaturationAtP(p)); }
std::optional<SaturationTransport> SaturationTransportAtT(double T) { return Of(SaturationAtT(T)); }

}  // namespace engcalc::if97
