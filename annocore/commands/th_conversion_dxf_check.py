#!/usr/bin/python3
"""Prints what a converted drawing holds in model space, as ezdxf reads it.

  th_conversion_dxf_check.py FILE
      audits the file, then prints one line per model-space entity in file order:
        LEADER|vertices=(x,y);...
        TOLERANCE|at=(x,y)|dir=(x,y)|text
        <other type>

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
    v = round(v, 6) + 0.0
    return ("%g" % v) if v != int(v) else str(int(v))


def xy(p):
    return "(%s,%s)" % (number(p[0]), number(p[1]))


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e.message) for e in auditor.errors])
        return 1
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind == "LEADER":
            print("LEADER|vertices=%s" % ";".join(xy(v) for v in e.vertices))
        elif kind == "TOLERANCE":
            print("TOLERANCE|at=%s|dir=%s|%s" % (xy(e.dxf.insert), xy(e.dxf.x_axis_vector), e.dxf.content))
        else:
            print(kind)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
