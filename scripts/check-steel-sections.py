#!/usr/bin/env python3
"""Recompute every section area of the steel tables from the standard's formulas and the
mass per metre as area x 0.785; exit 1 when a printed value differs by more than 0.01.

Usage: check-steel-sections.py SUPPORT_DIR
Tables (blank-separated words, word 1 = designation):
  mangst1.dat / mangst2.dat  angles: 2 leg B, 3 leg b, 4 inner radius r, 5-10 not read,
                             from 11 on groups of (thickness d, area cm2, mass kg/m)
  mchast1.dat / mi_st1.dat   channels / I-steel: 2 h, 3 b, 4 d, 5 t, 6 r, 7 r1,
                             8 area cm2, 9 mass kg/m
"""
import os
import sys

TOLERANCE = 0.01


def angle_area(B, b, d, r):
    r1 = d / 3.0
    return (d * (B + b - d) + 0.215 * (r * r - 2.0 * r1 * r1)) / 100.0


def flanged_area(h, b, d, t, r, r1, k):
    return (h * d + 2.0 * t * (b - d) + k * (r * r - r1 * r1)) / 100.0


def check_angles(path, faults):
    rows = 0
    for n, line in enumerate(open(path, encoding="ascii"), 1):
        w = line.split()
        if not w:
            continue
        rows += 1
        where = f"{os.path.basename(path)}:{n} {w[0]}"
        if len(w) < 14 or (len(w) - 10) % 3:
            faults.append(f"{where}: expected 10 words and groups of three, got {len(w)} words")
            continue
        B, b, r = float(w[1]), float(w[2]), float(w[3])
        for i in range(10, len(w), 3):
            d, area, mass = (float(x) for x in w[i:i + 3])
            check(faults, f"{where}x{w[i]}", angle_area(B, b, d, r), area, mass)
    return rows


def check_flanged(path, k, faults):
    rows = 0
    for n, line in enumerate(open(path, encoding="ascii"), 1):
        w = line.split()
        if not w:
            continue
        rows += 1
        where = f"{os.path.basename(path)}:{n} {w[0]}"
        if len(w) != 9:
            faults.append(f"{where}: expected 9 words, got {len(w)}")
            continue
        h, b, d, t, r, r1, area, mass = (float(x) for x in w[1:])
        check(faults, where, flanged_area(h, b, d, t, r, r1, k), area, mass)
    return rows


def check(faults, where, computed, area, mass):
    if abs(computed - area) > TOLERANCE:
        faults.append(f"{where}: area {area} printed, {computed:.3f} computed")
    if abs(computed * 0.785 - mass) > TOLERANCE:
        faults.append(f"{where}: mass {mass} printed, {computed * 0.785:.3f} computed")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    folder = sys.argv[1]
    faults = []
    tables = [("mangst1.dat", None), ("mangst2.dat", None), ("mchast1.dat", 0.349),
              ("mi_st1.dat", 0.615)]
    for name, k in tables:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
            continue
        rows = check_angles(path, faults) if k is None else check_flanged(path, k, faults)
        if rows == 0:
            faults.append(f"{name}: no rows")
    for f in faults:
        print(f)
    print(f"steel tables: {len(faults)} disagreement(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
