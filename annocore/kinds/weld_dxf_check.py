#!/usr/bin/python3
"""Checks the weld symbols of a DXF file with ezdxf.

  weld_dxf_check.py check FILE
      audits the file; checks that each weld's kind name is followed by its 64 field
      groups in their order, the bend count n and n bend points, and prints one line per
      symbol: the two mark codes, ptBase0 to ptBase2, the count and the bends.
  weld_dxf_check.py same FILE1 FILE2
      the symbols of both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

from kind_dxf_check import main, point

FIELD_CODES = ([70] * 9 + [1, 1, 70, 70] + [1] * 7 + [40, 70, 40, 70, 40, 40, 70, 70, 70, 11, 11, 11, 40, 11, 1,
                                                         70, 11, 11, 11] + [40] * 6 + [1] * 5 + [70] * 8 + [1] * 6)


def codes(found):
    """The fields, the count group and as many bend points as there are groups after it."""
    return FIELD_CODES + [70] + [11] * max(len(found) - len(FIELD_CODES) - 1, 0)


def describe(v):
    return "shapes=%d,%d points=%s;%s;%s bends=%d:%s" % (
        v[1], v[2], point(v[29]), point(v[30]), point(v[31]), v[64], ";".join(point(b) for b in v[65:]))


if __name__ == "__main__":
    sys.exit(main("_ZRV_REG_HANJIE", codes, describe, __doc__))
