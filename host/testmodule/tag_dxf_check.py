#!/usr/bin/python3
"""Loads a DXF file holding custom entities with ezdxf, audits it and checks that the
class of the custom entities is declared and that an entity of that DXF name with the
given label (its first group 1) is in model space.

Usage: tag_dxf_check.py FILE DXFNAME LABEL
Exit status: 0 when all holds, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def first_text(entity):
    # Custom entities are kept by ezdxf as their raw tags.
    xtags = getattr(entity, "xtags", None)
    if xtags is None:
        return None
    for subclass in xtags.subclasses:
        for tag in subclass:
            if tag.code == 1:
                return tag.value
    return None


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 1
    path, dxfname, label = argv[1:]
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:
        print(f"ezdxf cannot read {path}: {error}")
        return 1
    auditor = doc.audit()
    for error in auditor.errors:
        print(f"error: {error.message}")
    ok = not auditor.has_errors
    declared = [c for c in doc.classes if c.dxf.name == dxfname]
    if not declared:
        print(f"no CLASS entry for {dxfname}")
        ok = False
    else:
        print(f"class {declared[0].dxf.cpp_class_name} of {declared[0].dxf.app_name}")
    tags = [e for e in doc.modelspace() if e.dxftype() == dxfname]
    labels = [first_text(e) for e in tags]
    print(f"{dxfname} entities: {len(tags)}, labels: {labels}")
    if label not in labels:
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
