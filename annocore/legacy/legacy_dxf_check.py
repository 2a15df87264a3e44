#!/usr/bin/python3
"""Prints what a DXF file saved with older balloons and rows holds, as ezdxf reads it.

  legacy_dxf_check.py FILE
      audits the file, then prints:
        classes: NAME ... (the DXF names of the CLASSES section of the older classes
                 and of the annotation entity, sorted)
        entities: TYPE=COUNT ... (model space, sorted by type; an annotation counts
                  as CZRVDimEntity:KIND, its kind group)
        audit: clean | N errors

Exit status: 0 when the file reads, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

WATCHED = {"ZrvMXBLineV2", "ZrvMXBLine", "zrvDoRevV2", "ZrvDoRev", "CZRVDimEntity"}


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # noqa: BLE001 - any read failure is the answer
        print(f"not read: {error}")
        return 1
    auditor = doc.audit()
    names = sorted(c.dxf.name for c in doc.classes if c.dxf.name in WATCHED)
    counts = {}
    for entity in doc.modelspace():
        name = entity.dxftype()
        if name == "CZRVDimEntity":
            tags = entity.xtags.get_subclass("ZRVDimEntity")
            name += ":" + (str(tags[1].value) if len(tags) > 1 and tags[1].code == 1 else "?")
        counts[name] = counts.get(name, 0) + 1
    print("classes: " + " ".join(names))
    print("entities: " + " ".join(f"{k}={counts[k]}" for k in sorted(counts)))
    print("audit: " + ("clean" if not auditor.has_errors else f"{len(auditor.errors)} errors"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
