// The elementary functions the formulation needs beyond + - * / and sqrt, computed by our own
// code from correctly rounded basic operations only, so that native and WebAssembly builds give
// the same bits (their C libraries' log, exp and pow may differ in the last place).
#pragma once

namespace engcalc::if97 {

double Log(double x);             // natural logarithm, x > 0
double Exp(double x);
double Pow(double x, double y);   // x > 0, y any
double PowInt(double x, int n);   // x to a whole power by repeated multiplication
double Atan(double x);            // arctangent, in (−π/2, π/2)

}  // namespace engcalc::if97
