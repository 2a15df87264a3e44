#!/usr/bin/python3
"""Prints the annotations of a DXF file with their points and reals, as ezdxf reads them.

  editing_dxf_check.py FILE
      audits the file, then prints one line per CZRVDimEntity in file order: its kind,
      the points (group 11) and the reals (group 40) after the kind, each rounded to 9
      decimals, as  KIND|points=(x,y,z);...|reals=1;3.5

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands"))
from placement_dxf_check import annotation_tags, number, point_text  # noqa: E402  (exits 77 without ezdxf)


def rounded(v):
    return round(v, 9) + 0.0  # no -0 and no trace of a rotation's rounding


def main(path):
    found = annotation_tags(path)
    if found is None:
        return 1
    for kind, tags in found:
        points = [point_text(rounded(c) for c in t.value) for t in tags if t.code == 11]
        reals = [number(rounded(t.value)) for t in tags if t.code == 40]
        print("%s|points=%s|reals=%s" % (kind, ";".join(points), ";".join(reals)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
