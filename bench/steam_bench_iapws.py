"""Times python3-iapws on the steam benchmark's states.

Reads "NAME A B" lines (NAME pt/... for p [MPa] and T [K], ph/... for p and h [kJ/kg], ps/...
for p and s [kJ/(kg K)]) and
prints per set "NAME NS_CLASS NS_BARE": nanoseconds per state through the IAPWS97 class, the
best of three passes over the set, and through the bare region function where one exists
(nan otherwise).
"""
import sys
import time
import warnings

from iapws import IAPWS97
from iapws import iapws97

BARE = {"pt/region1": iapws97._Region1, "pt/region2": iapws97._Region2, "pt/region5": iapws97._Region5}


def best(function, states):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        for a, b in states:
            function(a, b)
        times.append(time.perf_counter() - start)
    return min(times) * 1e9 / len(states)


def main():
    sets = {}
    for line in sys.stdin:
        fields = line.split()
        if len(fields) == 3:
            sets.setdefault(fields[0], []).append((float(fields[1]), float(fields[2])))
    warnings.simplefilter("ignore")
    for name, states in sets.items():
        if name.startswith("ph"):
            full = best(lambda p, h: IAPWS97(P=p, h=h), states)
        elif name.startswith("ps"):
            full = best(lambda p, s: IAPWS97(P=p, s=s), states)
        else:
            full = best(lambda p, t: IAPWS97(P=p, T=t), states)
        bare = BARE.get(name)
        bare_ns = best(lambda p, t: bare(t, p), states) if bare else float("nan")
        print(f"{name} {full:.1f} {bare_ns:.1f}", flush=True)


if __name__ == "__main__":
    main()
