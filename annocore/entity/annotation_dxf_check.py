#!/usr/bin/python3
"""Checks a DXF file of annotation entities with ezdxf.

  annotation_dxf_check.py check FILE
      audits the file; checks the CLASSES entry of CZRVDimEntity (application
      CZRVDimEntity, proxy flags 129); for every CZRVDimEntity entity checks that its
      first group 1 after the subclass marker is a kind name followed by the 28 groups
      of a balloon or the 26 of a row in their order, and its XData _ZRV_REG (kind and
      entry count, 30 for a balloon, 27 for a row); decodes its proxy graphics and
      prints one line per entity: handle, kind, the decoded entity types and texts.
  annotation_dxf_check.py same FILE1 FILE2
      the CZRVDimEntity entities of both files (by handle) have the same groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

BALLOON = [1, 1, 1, 70, 40, 70, 70, 70, 70, 70, 40, 40, 40, 40, 40, 40, 70, 70, 70, 1, 40, 1, 11, 11, 11, 11, 1, 1]
ROW = [70, 70, 1, 1, 70, 1, 70, 40, 40, 40, 40, 40, 70, 70, 70, 70, 1, 1, 11, 11, 11, 11, 70, 70, 70, 1]
KINDS = {"_ZRV_REG_DOREV": (BALLOON, 30), "_ZRV_REG_TABLEROW": (ROW, 27)}


def annotation_tags(entity):
    """The groups after the subclass marker ZRVDimEntity, as (code, value)."""
    tags = entity.xtags.get_subclass("ZRVDimEntity")
    return [(t.code, tuple(t.value) if t.code == 11 else t.value) for t in tags[1:]]


def annotations(doc):
    return [e for e in doc.modelspace() if e.dxftype() == "CZRVDimEntity"]


def check(path):
    doc = ezdxf.readfile(path)
    problems = []
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"audit errors: {len(auditor.errors)}")
    entry = [c for c in doc.classes if c.dxf.name == "CZRVDimEntity"]
    if not entry:
        problems.append("no CLASSES entry CZRVDimEntity")
    elif entry[0].dxf.app_name != "CZRVDimEntity" or entry[0].dxf.flags != 129:
        problems.append(f"CLASSES entry: application {entry[0].dxf.app_name}, flags {entry[0].dxf.flags}")
    for e in annotations(doc):
        tags = annotation_tags(e)
        if not tags or tags[0][0] != 1 or tags[0][1] not in KINDS:
            problems.append(f"{e.dxf.handle}: no kind group first")
            continue
        kind = tags[0][1]
        codes, entries = KINDS[kind]
        if [code for code, _ in tags[1:]] != codes:
            problems.append(f"{e.dxf.handle}: groups {[code for code, _ in tags[1:]]}")
        xdata = e.get_xdata("_ZRV_REG") if e.has_xdata("_ZRV_REG") else []
        if [(t.code, t.value) for t in xdata] != [(1000, kind), (1070, entries)]:
            problems.append(f"{e.dxf.handle}: XData {list(xdata)}")
        decoded = list(e.virtual_entities())
        kinds = sorted({v.dxftype() for v in decoded})
        texts = [v.dxf.text for v in decoded if v.dxftype() == "TEXT"]
        print(f"{e.dxf.handle} {kind} {' '.join(kinds)} texts={'|'.join(texts)}")
    for p in problems:
        print("problem: " + p)
    return 0 if not problems and annotations(doc) else 1


def same(first, second):
    a = {e.dxf.handle: annotation_tags(e) for e in annotations(ezdxf.readfile(first))}
    b = {e.dxf.handle: annotation_tags(e) for e in annotations(ezdxf.readfile(second))}
    if not a or a != b:
        print(f"annotations differ: {len(a)} and {len(b)}")
        for handle in a:
            if a.get(handle) != b.get(handle):
                print(f"{handle}: {a.get(handle)} / {b.get(handle)}")
        return 1
    print(f"{len(a)} annotations alike")
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "check":
        return check(argv[2])
    if len(argv) == 4 and argv[1] == "same":
        return same(argv[2], argv[3])
    print(__doc__)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
