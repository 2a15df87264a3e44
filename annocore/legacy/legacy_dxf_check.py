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

from legacy_dxf_reading import audit_line, entities_line, read_audited

WATCHED = {"ZrvMXBLineV2", "ZrvMXBLine", "zrvDoRevV2", "ZrvDoRev", "CZRVDimEntity"}


def main(path):
    doc, auditor = read_audited(path)
    if doc is None:
        return 1
    names = sorted(c.dxf.name for c in doc.classes if c.dxf.name in WATCHED)
    counts = {}
    for entity in doc.modelspace():
        name = entity.dxftype()
        if name == "CZRVDimEntity":
            tags = entity.xtags.get_subclass("ZRVDimEntity")
            name += ":" + (str(tags[1].value) if len(tags) > 1 and tags[1].code == 1 else "?")
        counts[name] = counts.get(name, 0) + 1
    print("classes: " + " ".join(names))
    print(entities_line(counts))
    print(audit_line(auditor))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
