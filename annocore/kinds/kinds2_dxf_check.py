#!/usr/bin/python3
"""Checks the roughness symbols and the five callouts of a DXF file with ezdxf.

  kinds2_dxf_check.py check FILE
      audits the file; for every CZRVDimEntity of these kinds checks that the groups after
      its kind name have the codes of the kind's DXF table in their order, and prints one
      line per annotation in handle order: the kind and its number of groups, and for a
      roughness symbol its face type, its heights and what the roughness check tells of
      it (tip, top of the long leg, on an ellipse whether it lies on it and points out).
  kinds2_dxf_check.py same FILE1 FILE2
      the annotations of these kinds in both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

from kind_dxf_check import ezdxf, kind_groups
from roughness_dxf_check import CUCAODO, describe

TABLES = {
    "_ZRV_REG_CUCAODO": CUCAODO,
    "_ZRV_REG_CUCAODO_V2": CUCAODO,
    "_ZRV_REG_DAOJIAO": [70, 70, 70, 1, 1, 1, 40, 1, 70, 70, 40, 40, 40, 40, 11, 11, 11, 40, 70, 11, 11, 11],
    "_ZRV_REG_FANGDA": [1, 1, 40, 1, 70, 70, 40, 40, 40, 11, 11, 40],
    "_ZRV_REG_XIANGSHITU": [1, 40, 1, 70, 70, 40, 40, 40, 11, 11, 11, 40],
    "_ZRV_REG_LUOWEN": [70, 70, 1, 40, 1, 70, 70, 40, 40, 40, 40, 1, 1, 1, 1, 1, 70, 70, 70, 70, 40,
                        11, 11, 11, 11, 11, 40, 70, 11, 11, 11],
    "_ZRV_REG_ZHUIXIEDU": [70, 70, 1, 1, 40, 70, 70, 70, 40, 1, 70, 70, 70, 40, 40, 40, 11, 11, 11, 11,
                           40, 70, 11, 11, 11],
}


def annotations(path):
    doc = ezdxf.readfile(path)
    found = []
    for entity in doc.modelspace():
        if entity.dxftype() != "CZRVDimEntity":
            continue
        for kind in TABLES:
            groups = kind_groups(entity, kind)
            if groups is not None:
                found.append((int(entity.dxf.handle, 16), kind, groups))
    return doc, sorted(found)


def check(path):
    doc, found = annotations(path)
    audit = doc.audit()
    ok = not audit.errors and bool(found)
    if audit.errors:
        print("audit errors:", [str(e) for e in audit.errors])
    for _, kind, groups in found:
        codes = [code for code, _ in groups]
        line = "%s %d" % (kind, len(groups))
        if codes != TABLES[kind]:
            line += " codes %s" % codes
            ok = False
        elif TABLES[kind] is CUCAODO:
            line += " face=%d h=%g/%g %s" % (groups[23][1], groups[12][1], groups[13][1], describe(groups))
        print(line)
    return ok


def same(first, second):
    a, b = annotations(first)[1], annotations(second)[1]
    if [(h, k) for h, k, _ in a] != [(h, k) for h, k, _ in b]:
        print("other annotations:", [(h, k) for h, k, _ in a], [(h, k) for h, k, _ in b])
        return False
    for (handle, kind, one), (_, _, other) in zip(a, b):
        for index, (x, y) in enumerate(zip(one, other)):
            if x != y:
                print("%x %s group %d: %s %s" % (handle, kind, index, x, y))
    return a == b and bool(a)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(0 if check(sys.argv[2]) else 1)
    if len(sys.argv) == 4 and sys.argv[1] == "same":
        sys.exit(0 if same(sys.argv[2], sys.argv[3]) else 1)
    print(__doc__)
    sys.exit(1)
