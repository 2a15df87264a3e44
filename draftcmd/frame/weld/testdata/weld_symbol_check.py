"""Reads the DXF file of the weld-symbol script with ezdxf and prints each model-space
entity's kind and, for a block reference, its insertion point and the kinds in its
block (counted), one per line."""
import sys
from collections import Counter

import ezdxf


def number(value):
    return f"{round(value, 6) + 0.0:.6g}"


doc = ezdxf.readfile(sys.argv[1])
for entity in doc.modelspace():
    kind = entity.dxftype()
    if kind != "INSERT":
        print(kind)
        continue
    block = doc.blocks.get(entity.dxf.name)
    counts = Counter(e.dxftype() for e in block)
    texts = sorted(e.dxf.text for e in block if e.dxftype() == "TEXT")
    where = entity.dxf.insert
    print(f"INSERT at {number(where.x)},{number(where.y)} base {number(block.block.dxf.base_point.x)},"
          f"{number(block.block.dxf.base_point.y)}: "
          + ", ".join(f"{k} {n}" for k, n in sorted(counts.items())) + " texts " + " ".join(texts))
