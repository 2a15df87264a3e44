#!/usr/bin/python3
"""Prints the annotations of a DXF file with their points and reals, as ezdxf reads them.

  editing_dxf_check.py FILE
      audits the file, then prints one line per CZRVDimEntity in file order: its kind,
      the points (group 11) and the reals (group 40) after the kind, as
      KIND|points=(x,y,z);...|reals=1;3.5

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def number(v):
    v = round(v, 9) + 0.0
    return ("%g" % v) if v != int(v) else str(int(v))


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e.message) for e in auditor.errors])
        return 1
    for e in doc.modelspace():
        if e.dxftype() != "CZRVDimEntity":
            continue
        tags = e.xtags.get_subclass("ZRVDimEntity")[1:]
        points = ["(%s)" % ",".join(number(c) for c in t.value) for t in tags[1:] if t.code == 11]
        reals = [number(t.value) for t in tags[1:] if t.code == 40]
        print("%s|points=%s|reals=%s" % (tags[0].value, ";".join(points), ";".join(reals)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
