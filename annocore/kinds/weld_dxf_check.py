#!/usr/bin/python3
"""Checks the weld symbols of a DXF file with ezdxf.

  weld_dxf_check.py check FILE
      audits the file; for every CZRVDimEntity of kind _ZRV_REG_HANJIE checks that the kind
      name is followed by its 64 field groups in their order, the bend count n and n bend
      points, and prints one line per symbol: the two mark codes, ptBase0 to ptBase2 and
      the bends.
  weld_dxf_check.py same FILE1 FILE2
      the weld symbols of both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

KIND = "_ZRV_REG_HANJIE"
FIELD_CODES = ([70] * 9 + [1, 1, 70, 70] + [1] * 7 + [40, 70, 40, 70, 40, 40, 70, 70, 70, 11, 11, 11, 40, 11, 1,
                                                         70, 11, 11, 11] + [40] * 6 + [1] * 5 + [70] * 8 + [1] * 6)


def kind_groups(entity):
    """The groups after the kind name, as (code, value), when the entity is a weld symbol."""
    tags = entity.xtags.get_subclass("ZRVDimEntity")
    groups = [(t.code, tuple(t.value) if t.code == 11 else t.value) for t in tags[1:]]
    if not groups or groups[0] != (1, KIND):
        return None
    return groups[1:]


def welds(path):
    doc = ezdxf.readfile(path)
    found = {}
    for entity in doc.modelspace():
        if entity.dxftype() == "CZRVDimEntity":
            groups = kind_groups(entity)
            if groups is not None:
                found[entity.dxf.handle] = groups
    return doc, found


def point(value):
    return "(%g,%g)" % (round(value[0], 6) + 0.0, round(value[1], 6) + 0.0)


def check(path):
    doc, found = welds(path)
    audit = doc.audit()
    ok = not audit.errors
    if audit.errors:
        print("audit errors:", [str(e) for e in audit.errors])
    for handle, groups in sorted(found.items(), key=lambda item: int(item[0], 16)):
        codes = [code for code, _ in groups]
        bends = groups[64][1] if len(groups) > 64 and groups[64][0] == 70 else -1
        if len(FIELD_CODES) != 64 or codes != FIELD_CODES + [70] + [11] * bends:
            print(handle, "codes", codes)
            ok = False
            continue
        print("shapes=%d,%d points=%s;%s;%s bends=%s" % (
            groups[1][1], groups[2][1], point(groups[29][1]), point(groups[30][1]), point(groups[31][1]),
            ";".join(point(value) for _, value in groups[65:])))
    return ok


def same(first, second):
    _, a = welds(first)
    _, b = welds(second)
    if a != b:
        for handle in sorted(set(a) | set(b)):
            if a.get(handle) != b.get(handle):
                print(handle, a.get(handle), b.get(handle))
        return False
    return bool(a)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        return 0 if check(sys.argv[2]) else 1
    if len(sys.argv) == 4 and sys.argv[1] == "same":
        return 0 if same(sys.argv[2], sys.argv[3]) else 1
    print(__doc__)
    return 1


if __name__ == "__main__":
    sys.exit(main())
