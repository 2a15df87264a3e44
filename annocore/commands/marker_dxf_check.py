#!/usr/bin/python3
"""Prints the marker annotations of a DXF file as ezdxf reads them, every group.

  marker_dxf_check.py FILE
      audits the file, then prints one line per CZRVDimEntity in file order: its kind,
      then for each group code that follows the kind (in the order of first use) the
      values of that code, as  KIND|1=a;b|70=1;2|10=(x,y,z)|...

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

from placement_dxf_check import annotation_tags, number, point_text  # noqa: E402


def value_text(value):
    if isinstance(value, (tuple, list)) or hasattr(value, "x"):
        return point_text(value)
    if isinstance(value, float):
        return number(value)
    return str(value)


def main(path):
    found = annotation_tags(path)
    if found is None:
        return 1
    for kind, tags in found:
        by_code = {}
        for t in tags:
            by_code.setdefault(t.code, []).append(value_text(t.value))
        print(kind + "".join("|%d=%s" % (code, ";".join(values)) for code, values in by_code.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
