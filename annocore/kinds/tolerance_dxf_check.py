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

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

KIND = "_ZRV_REG_XINGWEIGONGCHA"
CODES = [70, 70] + [1] * 12 + [70, 40, 40, 70, 40, 70, 70, 70, 70, 11, 11, 11, 40, 11, 1, 70, 11, 11, 11,
                               1, 1, 40, 70, 70, 70]


def kind_groups(entity):
    """The groups after the kind name, as (code, value), when the entity is a frame."""
    tags = entity.xtags.get_subclass("ZRVDimEntity")
    groups = [(t.code, tuple(t.value) if t.code == 11 else t.value) for t in tags[1:]]
    if not groups or groups[0] != (1, KIND):
        return None
    return groups[1:]


def frames(path):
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
    doc, found = frames(path)
    audit = doc.audit()
    ok = not audit.errors
    if audit.errors:
        print("audit errors:", [str(e) for e in audit.errors])
    for handle, groups in sorted(found.items(), key=lambda item: int(item[0], 16)):
        codes = [code for code, _ in groups]
        if codes != CODES:
            print(handle, "codes", codes)
            ok = False
            continue
        print("iCad_D=%d iRow=%d values=%s base0=%s points=%s;%s;%s" % (
            groups[0][1], groups[1][1], groups[5][1], groups[6][1],
            point(groups[23][1]), point(groups[24][1]), point(groups[25][1])))
    return ok


def same(first, second):
    _, a = frames(first)
    _, b = frames(second)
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
