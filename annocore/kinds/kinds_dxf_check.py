#!/usr/bin/python3
"""Checks the tolerance frames, datum symbols and weld symbols of a DXF file with ezdxf.

  kinds_dxf_check.py FILE
      audits the file and prints one line per CZRVDimEntity of these kinds, in handle
      order: the kind name and how many groups follow it (for a weld 65 + n, n being its
      bends, which its count group must give), and for a frame its sixth group.

Exit status: 0 when the audit is clean and every count is the kind's, 1 when not, 77 when
ezdxf is not installed.
"""
import sys

from kind_dxf_check import ezdxf

FIXED = {"_ZRV_REG_XINGWEIGONGCHA": 39, "_ZRV_REG_JIZHUN": 22}
WELD = "_ZRV_REG_HANJIE"


def describe(kind, groups):
    """The line of one annotation, and whether its groups are as many as its kind's."""
    if kind in FIXED:
        line = "%s %d" % (kind, len(groups))
        if kind == "_ZRV_REG_XINGWEIGONGCHA" and len(groups) > 5:
            line += " sixth=%s" % groups[5][1]
        return line, len(groups) == FIXED[kind]
    bends = len(groups) - 65
    ok = bends >= 0 and groups[64] == (70, bends) and all(code == 11 for code, _ in groups[65:])
    return "%s 65+%d" % (kind, bends), ok


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    doc = ezdxf.readfile(sys.argv[1])
    audit = doc.audit()
    ok = not audit.errors
    if audit.errors:
        print("audit errors:", [str(e) for e in audit.errors])
    found = []
    for entity in doc.modelspace():
        if entity.dxftype() != "CZRVDimEntity":
            continue
        tags = entity.xtags.get_subclass("ZRVDimEntity")
        groups = [(t.code, t.value) for t in tags[1:]]
        if not groups or groups[0][0] != 1 or (groups[0][1] not in FIXED and groups[0][1] != WELD):
            continue
        line, fits = describe(groups[0][1], groups[1:])
        found.append((int(entity.dxf.handle, 16), line))
        ok = ok and fits
    for _, line in sorted(found):
        print(line)
    return 0 if ok and found else 1


if __name__ == "__main__":
    sys.exit(main())
