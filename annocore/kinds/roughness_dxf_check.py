#!/usr/bin/python3
"""Checks the roughness symbols of a DXF file with ezdxf.

  roughness_dxf_check.py check FILE
      for every CZRVDimEntity of kind _ZRV_REG_CUCAODO checks that its groups after the
      kind name are the 29 of the kind in their order, and prints one line per symbol:
      its tip and the top of its long leg (three decimals) and the long leg's length; on an
      ellipse face also whether the tip lies on the ellipse (within 1e-6 of its equation)
      and whether the symbol points away from the centre.
  roughness_dxf_check.py same FILE1 FILE2
      the roughness symbols of both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import math
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

CUCAODO = [70, 1, 1, 1, 1, 1, 1, 1, 70, 70, 70, 70, 40, 40, 40, 40, 11, 11, 11, 11,
           40, 1, 70, 70, 11, 11, 11, 40, 40]


def symbols(path):
    doc = ezdxf.readfile(path)
    found = {}
    for e in doc.modelspace():
        if e.dxftype() != "CZRVDimEntity":
            continue
        tags = e.xtags.get_subclass("ZRVDimEntity")[1:]
        values = [(t.code, tuple(t.value) if t.code == 11 else t.value) for t in tags]
        if values and values[0] == (1, "_ZRV_REG_CUCAODO"):
            found[e.dxf.handle] = values[1:]
    return found


def fmt(p):
    return f"({p[0]:.3f},{p[1]:.3f})"


def describe(values):
    """One symbol's line from its 29 groups after the kind name."""
    tip, top = values[16][1], values[19][1]
    line = f"tip={fmt(tip)} top={fmt(top)} long={math.dist(tip[:2], top[:2]):.4f}"
    if values[23][1] == 2:
        # An ellipse face: how far the tip is off the ellipse's equation, and whether
        # the symbol points away from the centre.
        major, minor, centre = values[24][1], values[25][1], values[26][1]
        a, b = math.hypot(major[0], major[1]), math.hypot(minor[0], minor[1])
        dx, dy = tip[0] - centre[0], tip[1] - centre[1]
        x = (dx * major[0] + dy * major[1]) / a
        y = (dx * minor[0] + dy * minor[1]) / b
        off = abs(x * x / (a * a) + y * y / (b * b) - 1)
        outward = (top[0] - tip[0]) * dx + (top[1] - tip[1]) * dy > 0
        line += f" on-ellipse={'yes' if off < 1e-6 else off} outward={'yes' if outward else 'no'}"
    return line


def check(path):
    problems = []
    for handle, values in symbols(path).items():
        codes = [code for code, _ in values]
        if codes != CUCAODO:
            problems.append(f"{handle}: groups {codes}")
            continue
        print(describe(values))
    for p in problems:
        print(p)
    return 1 if problems else 0


def same(first, second):
    a, b = symbols(first), symbols(second)
    if a != b:
        print(f"differ: {sorted(a)} {sorted(b)}")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2]))
    if len(sys.argv) == 4 and sys.argv[1] == "same":
        sys.exit(same(sys.argv[2], sys.argv[3]))
    print(__doc__)
    sys.exit(1)
