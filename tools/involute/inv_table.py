#!/usr/bin/env python3
"""Writes or checks Inv.dat, the involute table of the gear-table module.

One value a line, "%.17g": inv a = tan a - a for a = 0..60 degrees by 1 degree, then from
60 degrees 5' to 89 degrees 55' by 5'.

  inv_table.py --write FILE     writes the table
  inv_table.py --check FILE...  recomputes it and compares each file with it
"""
import math
import sys


def angles_in_minutes():
    for degrees in range(0, 61):
        yield degrees * 60
    for minutes in range(60 * 60 + 5, 89 * 60 + 55 + 1, 5):
        yield minutes


def table_text():
    lines = []
    for minutes in angles_in_minutes():
        alpha = math.radians(minutes / 60.0)
        lines.append("%.17g" % (math.tan(alpha) - alpha))
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) == 3 and argv[1] == "--write":
        with open(argv[2], "w", newline="\n") as out:
            out.write(table_text())
        return 0
    if len(argv) >= 3 and argv[1] == "--check":
        expected = table_text().splitlines()
        failed = 0
        for path in argv[2:]:
            with open(path, "rb") as f:
                found = f.read().decode("ascii").replace("\r\n", "\n").splitlines()
            if found != expected:
                bad = next((i for i, (a, b) in enumerate(zip(found, expected)) if a != b), min(len(found), len(expected)))
                print("%s differs from the involute table at line %d (%d lines, %d expected)"
                      % (path, bad, len(found), len(expected)))
                failed = 1
        return failed
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
