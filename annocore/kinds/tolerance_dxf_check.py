#!/usr/bin/python3
"""Checks the tolerance frames of a DXF file with ezdxf.

  tolerance_dxf_check.py check FILE
      audits the file; for every CZRVDimEntity of kind _ZRV_REG_XINGWEIGONGCHA checks
      that the kind name is followed by its 39 groups in their order, and prints one
      line per frame: iCad_D, iRow, the joined values and row-0 datums, and the three
      first base points.
  tolerance_dxf_check.py same FILE1 FILE2
      the frames of both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

from kind_dxf_check import main, point

CODES = [70, 70] + [1] * 12 + [70, 40, 40, 70, 40, 70, 70, 70, 70, 11, 11, 11, 40, 11, 1, 70, 11, 11, 11,
                               1, 1, 40, 70, 70, 70]


def describe(v):
    return "iCad_D=%d iRow=%d values=%s base0=%s points=%s;%s;%s" % (
        v[0], v[1], v[5], v[6], point(v[23]), point(v[24]), point(v[25]))


if __name__ == "__main__":
    sys.exit(main("_ZRV_REG_XINGWEIGONGCHA", CODES, describe, __doc__))
