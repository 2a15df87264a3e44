#!/usr/bin/python3
"""Checks the datum symbols of a DXF file with ezdxf.

  datum_dxf_check.py check FILE
      audits the file; checks that each datum's kind name is followed by its 22 groups in
      their order, and prints one line per symbol: shape, letter, face type, the foot,
      end and bend, and the face's start, end and centre.
  datum_dxf_check.py same FILE1 FILE2
      the symbols of both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

from kind_dxf_check import main, point

CODES = [70, 1, 1, 40, 40, 40, 70, 70, 11, 11, 40, 11, 1, 70, 11, 11, 11, 40, 40, 40, 40, 70]


def describe(v):
    return "shape=%d text=%s face=%d points=%s;%s;%s face=%s;%s;%s" % (
        v[0], v[1], v[13], point(v[8]), point(v[9]), point(v[11]), point(v[14]), point(v[15]), point(v[16]))


if __name__ == "__main__":
    sys.exit(main("_ZRV_REG_JIZHUN", CODES, describe, __doc__))
