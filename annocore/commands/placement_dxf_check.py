#!/usr/bin/python3
"""Prints the annotations of a DXF file as ezdxf reads them.

  placement_dxf_check.py FILE
      audits the file, then prints one line per CZRVDimEntity in file order: its kind,
      the texts (group 1) after the kind, the points (group 11) and the integers
      (group 70), as  KIND|texts=a;b|points=(x,y,z);...|ints=1;2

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


def point_text(value):
    return "(%s)" % ",".join(number(c) for c in value)


def annotation_tags(path):
    """Audits the file; None (the errors printed) when it has audit errors, else one
    (kind, groups after the kind) per CZRVDimEntity in file order."""
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e.message) for e in auditor.errors])
        return None
    found = []
    for e in doc.modelspace():
        if e.dxftype() == "CZRVDimEntity":
            tags = e.xtags.get_subclass("ZRVDimEntity")[1:]
            found.append((tags[0].value, tags[1:]))
    return found


def annotations(path):
    """As annotation_tags, but one (kind, texts, points, ints) per annotation, points as
    "(x,y,z)"."""
    found = annotation_tags(path)
    if found is None:
        return None
    return [(kind,
             [t.value for t in tags if t.code == 1],
             [point_text(t.value) for t in tags if t.code == 11],
             [t.value for t in tags if t.code == 70]) for kind, tags in found]


def main(path):
    found = annotations(path)
    if found is None:
        return 1
    for kind, texts, points, ints in found:
        print("%s|texts=%s|points=%s|ints=%s" % (kind, ";".join(texts), ";".join(points), ";".join(map(str, ints))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
