#!/usr/bin/python3
"""The material-weight data of the parts-list module, from one table of sizes:

- the kind files under the base folder: MatWeight/MatDefine.lst (one kind a line,
  "display name|kind"), and per kind <kind>.cfg (name pattern, standard code, weight
  expression) and <kind>.dat (a heading line, then one size a line, fields split by
  "|"); they are kept in the repository as UTF-8 (install/base/MatWeight) and laid out
  as GBK by the install step;
- MatWeight.mdb, a SQLite file with the same sizes in one table per kind and the rule
  table MatRule, written by the build into the support folder.

Weights are those of steel (density 7.85 g/cm3) from the section formulas, rounded as
the standards' tables are.

Usage:
  matweight_data.py --kind-files DIR   writes the kind files (UTF-8) into DIR
  matweight_data.py --database FILE    writes MatWeight.mdb
"""

import argparse
import math
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from sqlite_output import new_database  # noqa: E402

DENSITY = 7.85  # g/cm3: kg per metre is mm2 x 7.85 / 1000


def round_half_up(value, decimals):
    quantum = Decimal(1).scaleb(-decimals)
    return float(Decimal(repr(value)).quantize(quantum, rounding=ROUND_HALF_UP))


def significant(value, digits):
    """Rounded to a number of significant digits, as the bar tables of GB/T 702 are."""
    if value == 0:
        return 0.0
    exponent = math.floor(math.log10(abs(value)))
    return round_half_up(value, digits - 1 - exponent)


def number_text(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


# Flat bars, GB/T 702: thickness t x width b, kg/m = t b 7.85 / 1000, two decimals.
FLAT_WIDTHS = [10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100,
               110, 120, 140, 150]
FLAT_THICKNESSES = [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40, 45, 50, 56, 60]


def flat_bars():
    return [(t, b, round_half_up(t * b * DENSITY / 1000, 2))
            for b in FLAT_WIDTHS for t in FLAT_THICKNESSES if t <= b * 0.2]


# Round and square bars, GB/T 702: diameter or side, three significant digits.
BAR_SIZES = [5.5, 6, 6.5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
             29, 30, 31, 32, 33, 34, 35, 36, 38, 40, 42, 45, 48, 50, 53, 55, 56, 58, 60, 63, 65, 68, 70, 75, 80,
             85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 220, 250]


def round_bars():
    return [(d, significant(math.pi * d * d / 4 * DENSITY / 1000, 3)) for d in BAR_SIZES]


def square_bars():
    return [(a, significant(a * a * DENSITY / 1000, 3)) for a in BAR_SIZES if a >= 6]


# Plates: kg per square metre = t x 7.85.
PLATE_THICKNESSES = [0.5, 0.6, 0.7, 0.8, 1, 1.2, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16,
                     18, 20, 22, 25, 28, 30, 32, 34, 36, 38, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100,
                     110, 120, 130, 140, 150, 160, 180, 200]


def plates():
    return [(t, round_half_up(t * DENSITY, 3)) for t in PLATE_THICKNESSES]


# Equal-leg angles, GB/T 706: leg b, thickness d, inner radius r (r1 = d / 3):
# area = d (2b - d) + 0.215 (r^2 - 2 r1^2), in cm2 with three decimals; kg/m = 0.785 x area.
ANGLE_SERIES = [
    (20, [3, 4], 3.5), (25, [3, 4], 3.5), (30, [3, 4], 4.5), (36, [3, 4, 5], 4.5), (40, [3, 4, 5], 5),
    (45, [3, 4, 5, 6], 5), (50, [3, 4, 5, 6], 5.5), (56, [3, 4, 5, 6, 7, 8], 6), (60, [5, 6, 7, 8], 6.5),
    (63, [4, 5, 6, 7, 8, 10], 7), (70, [4, 5, 6, 7, 8], 8), (75, [5, 6, 7, 8, 9, 10], 9),
    (80, [5, 6, 7, 8, 9, 10], 9), (90, [6, 7, 8, 9, 10, 12], 10), (100, [6, 7, 8, 9, 10, 12, 14, 16], 12),
    (110, [7, 8, 10, 12, 14], 12), (125, [8, 10, 12, 14], 14), (140, [10, 12, 14, 16], 14),
    (150, [8, 10, 12, 14, 15, 16], 14), (160, [10, 12, 14, 16], 16), (180, [12, 14, 16, 18], 16),
    (200, [14, 16, 18, 20, 24], 18), (220, [16, 18, 20, 22, 24, 26], 21),
    (250, [18, 20, 22, 24, 26, 28, 30, 32, 35], 24),
]


def angle_area_cm2(b, d, r):
    r1 = d / 3
    return (d * (2 * b - d) + 0.215 * (r * r - 2 * r1 * r1)) / 100


def angles():
    rows = []
    for b, thicknesses, r in ANGLE_SERIES:
        for d in thicknesses:
            area = angle_area_cm2(b, d, r)
            rows.append((b, d, r, round_half_up(area, 3), round_half_up(area * DENSITY / 10, 3)))
    return rows


# Seamless tubes, GB/T 17395: outside diameter D, wall S, kg/m = pi (D - S) S 7.85 / 1000,
# two decimals (three below 1 kg/m).
TUBE_DIAMETERS = [10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 38, 42, 45, 48, 51, 57, 60, 63.5, 70, 76, 83, 89, 95,
                  102, 108, 114, 121, 127, 133, 140, 146, 152, 159, 168, 180, 194, 203, 219, 245, 273, 299, 325]
TUBE_WALLS = [1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 14, 16]


def tube_weight(d, s):
    weight = math.pi * (d - s) * s * DENSITY / 1000
    return round_half_up(weight, 3 if weight < 1 else 2)


def tubes():
    rows = []
    for d in TUBE_DIAMETERS:
        walls = [s for s in TUBE_WALLS if d / 40 <= s <= d / 7]
        rows.extend((d, s, tube_weight(d, s)) for s in walls[:5])
    return rows


# The kinds: display name, kind (file base name and table name), standard code, name
# pattern, weight expression, headings, rows (fields after the display name), the rule.
KINDS = [
    dict(display="扁钢", kind="BianGang", standard="GB/T 702-2017", pattern="扁钢\\2\\X\\3\\", weight="\\4\\",
         headings=["名称", "厚度t", "宽度b", "理论重量(kg/m)"], columns=["T", "B", "Weight"], rows=flat_bars,
         rule=("扁钢[T]X[B]", "Select Weight from BianGang where T=[T] and B=[B]")),
    dict(display="圆钢", kind="YuanGang", standard="GB/T 702-2017", pattern="圆钢φ\\2\\", weight="\\3\\",
         headings=["名称", "直径d", "理论重量(kg/m)"], columns=["D", "Weight"], rows=round_bars,
         rule=("圆钢φ[D]", "Select Weight from YuanGang where Spec='φ[D]'")),
    dict(display="方钢", kind="FangGang", standard="GB/T 702-2017", pattern="方钢\\2\\X\\2\\", weight="\\3\\",
         headings=["名称", "边长a", "理论重量(kg/m)"], columns=["A", "Weight"], rows=square_bars,
         rule=("方钢[A]X[A2]", "Select Weight from FangGang where A=[A] and A=[A2]")),
    dict(display="钢板", kind="GangBan", standard="GB/T 709-2019", pattern="-\\2\\X\\W\\X\\L\\", weight="\\3\\",
         headings=["名称", "厚度t", "理论重量(kg/m2)"], columns=["T", "Weight"], rows=plates,
         rule=("-[T]X[W]X[L]", "Select Weight from GangBan where T=[T]")),
    dict(display="等边角钢", kind="JiaoGang", standard="GB/T 706-2016", pattern="角钢∠\\2\\X\\3\\", weight="\\6\\",
         headings=["名称", "边宽b", "边厚d", "内圆弧半径r", "截面面积(cm2)", "理论重量(kg/m)"],
         columns=["B", "D", "R", "Area", "Weight"], rows=angles,
         rule=("角钢∠[B]X[D]", "Select Weight from JiaoGang where B=[B] and D=[D]")),
    dict(display="无缝钢管", kind="GangGuan", standard="GB/T 17395-2008", pattern="无缝钢管φ\\2\\X\\3\\",
         weight="\\4\\", headings=["名称", "外径D", "壁厚S", "理论重量(kg/m)"], columns=["D", "S", "Weight"],
         rows=tubes, rule=("无缝钢管φ[D]X[S]", "Select Weight from GangGuan where D=[D] and S=[S]")),
]


def kind_files():
    """{relative file name: text}, lines ended with "\n"."""
    files = {"MatDefine.lst": "".join(f"{k['display']}|{k['kind']}\n" for k in KINDS)}
    for k in KINDS:
        files[k["kind"] + ".cfg"] = f"名称 {k['pattern']}\n代号 {k['standard']}\n重量 {k['weight']}\n"
        lines = ["|".join(k["headings"])]
        lines += ["|".join([k["display"]] + [number_text(v) for v in row]) for row in k["rows"]()]
        files[k["kind"] + ".dat"] = "".join(line + "\n" for line in lines)
    return files


def write_kind_files(folder):
    os.makedirs(folder, exist_ok=True)
    for name, text in kind_files().items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def write_database(path):
    """MatWeight.mdb: the tables are declared with the Access column types."""
    with new_database(path) as db:
        db.execute("CREATE TABLE MatRule (ID SMALLINT, NameRule VARCHAR(100), Express VARCHAR(255), "
                   "ResultField VARCHAR(50), Modified DATETIME)")
        for number, k in enumerate(KINDS, start=1):
            name_rule, express = k["rule"]
            db.execute("INSERT INTO MatRule VALUES (?, ?, ?, ?, ?)",
                       (number, name_rule, express, "Weight", "2024-01-01 00:00:00"))
            columns = k["columns"]
            spec = k["kind"] == "YuanGang"
            declared = ", ".join(f"{c} DOUBLE" for c in columns)
            db.execute(f"CREATE TABLE {k['kind']} (ID INTEGER, {'Spec VARCHAR(30), ' if spec else ''}{declared})")
            for row_number, row in enumerate(k["rows"](), start=1):
                values = [row_number] + ([f"φ{number_text(row[0])}"] if spec else []) + list(row)
                db.execute(f"INSERT INTO {k['kind']} VALUES ({', '.join('?' * len(values))})", values)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kind-files")
    parser.add_argument("--database")
    args = parser.parse_args()
    if not args.kind_files and not args.database:
        parser.error("nothing to write")
    if args.kind_files:
        write_kind_files(args.kind_files)
    if args.database:
        write_database(args.database)
    return 0


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.exit(main())
