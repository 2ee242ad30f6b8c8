"""Reference answers for the IF97 differential test, computed by Debian's python3-iapws.

Reads states from stdin, one a line: ID PAIR A B, PAIR one of
  pt  p [MPa], T [K]         ph  p, h [kJ/kg]        ps  p, s [kJ/(kg K)]
  px  p, x                   tx  T, x
  satp p, -                  satt T, -    (the saturated liquid and vapour, see below)
and writes one line per state, in the same order:
  ID ok|warn REGION X T P V H S U CP CV W MU K MUV KV SIGMA   (the single-phase or mixture state)
  ID ok|warn 4 nan T P VL HL SL UL VV HV SV UV            (satp, satt)
  ID err MESSAGE
"warn" marks a state whose solver warned (not converged). Missing properties are "nan".
MU and K are the viscosity (Pa s) and thermal conductivity (W/(m K)) of a single-phase state, or
of the saturated liquid of a wet one (dryness fraction below 1), whose vapour's are MUV and KV
(above 0) and whose SIGMA is the surface tension (N/m); elsewhere these are "nan".

satp and satt give the saturated liquid and vapour by the release's equations, satp at p and
region 4's T(p), satt at T and region 4's p(T) (never a round trip through both): at and below
623.15 K python3-iapws's regions 1 and 2; above, region 3's equation (python3-iapws's) solved
for the density at the saturation pressure of the region 4 equation on each branch, by
bisection to the last bit, started from python3-iapws's backward volumes. (Its own T, x answers
and its wet steam above 623.15 K take those backward volumes without iteration.) A bracket
that fails, or a root on the unstable branch, is answered "warn".

Usage: python3 reference.py [--jobs N] < states > answers
"""
import math
import sys
import warnings
from multiprocessing import Pool

from iapws import IAPWS97
from iapws import iapws97


def number(value):
    return "nan" if value is None else repr(float(value))


def transport(state, wet):
    """The viscosity and conductivity of the state, or of its saturated liquid and vapour, and
    the surface tension in wet steam."""
    if not (wet or state.region == 4):
        return (getattr(state, "mu", None), getattr(state, "k", None), None, None, None)
    liquid = (state.Liquid.mu, state.Liquid.k) if state.x < 1 else (None, None)
    vapour = (state.Vapor.mu, state.Vapor.k) if state.x > 0 else (None, None)
    return liquid + vapour + (getattr(state, "sigma", None),)


def single(state, wet=False):
    """wet: from a dryness fraction, where x = 0 and 1 give the single-phase ends."""
    cp = getattr(state, "cp", None) if state.region != 4 else None
    cv = getattr(state, "cv", None) if state.region != 4 else None
    w = getattr(state, "w", None) if state.region != 4 else None
    x = state.x if state.region == 4 or wet else None
    values = (x, state.T, state.P, state.v, state.h, state.s, state.u, cp, cv, w) + transport(state, wet)
    return f"{state.region} " + " ".join(number(v) for v in values)


def region3_density(p, T, guess, liquid):
    """The density on the stable branch through guess where region 3 gives p at T; the
    critical density parts the liquid's bracket from the vapour's."""
    def excess(rho):
        return iapws97._Region3(rho, T)["P"] - p
    lo, hi = guess * 0.98, guess * 1.02
    if liquid:
        lo = max(lo, 322.0)
    else:
        hi = min(hi, 322.0)
    if not (excess(lo) < 0 < excess(hi)):
        # Close to the critical point the bracket reaches into the unstable part: walk from
        # the stable end towards the critical density to the first change of sign.
        steps = 4000
        width = (hi - lo) / steps
        if liquid and excess(hi) > 0:
            for k in range(1, steps + 1):
                if excess(hi - k * width) < 0:
                    lo, hi = hi - k * width, hi - (k - 1) * width
                    break
        elif not liquid and excess(lo) < 0:
            for k in range(1, steps + 1):
                if excess(lo + k * width) > 0:
                    lo, hi = lo + (k - 1) * width, lo + k * width
                    break
        if not (excess(lo) < 0 < excess(hi)):
            return None
    for _ in range(200):
        middle = 0.5 * (lo + hi)
        if middle <= lo or middle >= hi:
            break
        if excess(middle) < 0:
            lo = middle
        else:
            hi = middle
    rho = 0.5 * (lo + hi)
    step = rho * 1e-7
    if excess(rho + step) <= excess(rho - step):  # p falling with density: the unstable branch
        return None
    return rho


def saturation(p, T):
    """The saturated states at p and T of the saturation line (one from the other by region
    4's equation). Returns (text, converged)."""
    if T <= 623.15:
        liquid, vapour = iapws97._Region1(T, p), iapws97._Region2(T, p)
        converged = True
    else:
        rho_l = region3_density(p, T, 1 / iapws97._Backward3_sat_v_P(p, T, 0), True)
        rho_v = region3_density(p, T, 1 / iapws97._Backward3_sat_v_P(p, T, 1), False)
        converged = rho_l is not None and rho_v is not None
        if not converged:
            return "4 nan nan nan nan nan nan nan nan nan nan nan", False
        liquid, vapour = iapws97._Region3(rho_l, T), iapws97._Region3(rho_v, T)
    values = (None, T, p, liquid["v"], liquid["h"], liquid["s"], liquid["h"] - p * 1000 * liquid["v"],
              vapour["v"], vapour["h"], vapour["s"], vapour["h"] - p * 1000 * vapour["v"])
    return "4 " + " ".join(number(v) for v in values), converged


def answer(line):
    fields = line.split()
    if len(fields) != 4:
        return None
    ident, pair, a, b = fields[0], fields[1], float(fields[2]), float(fields[3])
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        try:
            if pair == "pt":
                text = single(IAPWS97(P=a, T=b))
            elif pair == "ph":
                text = single(IAPWS97(P=a, h=b))
            elif pair == "ps":
                text = single(IAPWS97(P=a, s=b))
            elif pair == "px":
                text = single(IAPWS97(P=a, x=b), wet=True)
            elif pair == "tx":
                text = single(IAPWS97(T=a, x=b), wet=True)
            elif pair in ("satp", "satt"):
                if pair == "satp":
                    text, converged = saturation(a, iapws97._TSat_P(a))
                else:
                    text, converged = saturation(min(iapws97._PSat_T(a), 22.064), a)
                if not converged:
                    warnings.warn("no density bracket")
            else:
                return f"{ident} err unknown-pair"
        except Exception as error:  # any failure of the package is an answer to report
            message = type(error).__name__ + ":" + str(error).replace(" ", "_")
            return f"{ident} err {message[:120]}"
    status = "warn" if caught else "ok"
    return f"{ident} {status} {text}"


def main():
    jobs = 1
    if len(sys.argv) == 3 and sys.argv[1] == "--jobs":
        jobs = max(1, int(sys.argv[2]))
    lines = [line for line in sys.stdin if line.strip()]
    if jobs == 1:
        results = map(answer, lines)
    else:
        pool = Pool(jobs)
        results = pool.imap(answer, lines, chunksize=64)
    for result in results:
        if result is not None:
            sys.stdout.write(result + "\n")


if __name__ == "__main__":
    main()
