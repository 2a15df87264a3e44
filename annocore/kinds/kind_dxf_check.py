"""What the DXF checks of the annotation kinds share (run through one of them).

A check names its kind, the group codes that follow the kind name in their order (a list,
or a function of the groups' codes for a kind whose groups end in a counted run) and how
one annotation is told in a line; `main` then runs

  check FILE       audits the file; for every CZRVDimEntity of the kind checks that the
                   kind name is followed by its groups in their order, and prints one
                   line per annotation in handle order;
  same FILE1 FILE2 the annotations of the kind in both files (by handle) have the same
                   groups.

Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def kind_groups(entity, kind):
    """The groups after the kind name, as (code, value), when the entity is of the kind."""
    tags = entity.xtags.get_subclass("ZRVDimEntity")
    groups = [(t.code, tuple(t.value) if t.code in (10, 11) else t.value) for t in tags[1:]]
    if not groups or groups[0] != (1, kind):
        return None
    return groups[1:]


def annotations(path, kind):
    doc = ezdxf.readfile(path)
    found = {}
    for entity in doc.modelspace():
        if entity.dxftype() == "CZRVDimEntity":
            groups = kind_groups(entity, kind)
            if groups is not None:
                found[entity.dxf.handle] = groups
    return doc, found


def point(value):
    return "(%g,%g)" % (round(value[0], 6) + 0.0, round(value[1], 6) + 0.0)


def check(path, kind, codes, describe):
    doc, found = annotations(path, kind)
    audit = doc.audit()
    ok = not audit.errors
    if audit.errors:
        print("audit errors:", [str(e) for e in audit.errors])
    for handle, groups in sorted(found.items(), key=lambda item: int(item[0], 16)):
        found_codes = [code for code, _ in groups]
        if found_codes != (codes(found_codes) if callable(codes) else codes):
            print(handle, "codes", found_codes)
            ok = False
            continue
        print(describe([value for _, value in groups]))
    return ok and bool(found)


def same(first, second, kind):
    _, a = annotations(first, kind)
    _, b = annotations(second, kind)
    if a != b:
        for handle in sorted(set(a) | set(b)):
            if a.get(handle) != b.get(handle):
                print(handle, a.get(handle), b.get(handle))
        return False
    return bool(a)


def main(kind, codes, describe, usage):
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        return 0 if check(sys.argv[2], kind, codes, describe) else 1
    if len(sys.argv) == 4 and sys.argv[1] == "same":
        return 0 if same(sys.argv[2], sys.argv[3], kind) else 1
    print(usage)
    return 1
