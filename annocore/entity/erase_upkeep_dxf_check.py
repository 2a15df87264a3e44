#!/usr/bin/python3
"""Prints the balloons and parts-list rows of a DXF file as ezdxf reads them.

  erase_upkeep_dxf_check.py FILE
      audits the file, then prints one line per balloon or row in file order:
        DOREV|{detail}
        ROW|iDoRev|number cell|ptBase0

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
        kind = tags[0].value
        texts = [t.value for t in tags[1:] if t.code == 1]
        points = ["(%s)" % ",".join(number(c) for c in t.value) for t in tags[1:] if t.code == 11]
        ints = [t.value for t in tags[1:] if t.code == 70]
        if kind == "_ZRV_REG_DOREV":
            print("DOREV|%s" % texts[4])
        elif kind == "_ZRV_REG_TABLEROW":
            cells = texts[4]
            print("ROW|%d|%s|%s" % (ints[2], cells[: cells.find("}") + 1], points[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
