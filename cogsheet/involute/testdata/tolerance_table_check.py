"""Prints what an outside reader sees of the placed tolerance attribute tables in a DXF
file: each insert with its block, point and the attributes asked for, the layers of the
block's entities, the attributes narrowed into their cells (width factor below 1) and
the drawing's layers. Exits 77 without ezdxf.

  tolerance_table_check.py FILE TAG...
"""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
wanted = sys.argv[2:]
for insert in doc.modelspace().query("INSERT"):
    p = insert.dxf.insert
    values = {a.dxf.tag: a.dxf.text for a in insert.attribs}
    shown = " ".join(f"{t}={values[t]}" for t in wanted if t in values)
    print(f"INSERT {insert.dxf.name} at {p.x:g},{p.y:g} {shown}")
    block = doc.blocks.get(insert.dxf.name)
    print("BLOCK LAYERS " + ",".join(sorted({e.dxf.layer for e in block})))
    print("ATTRIBUTE LAYERS " + ",".join(sorted({a.dxf.layer for a in insert.attribs})))
    narrowed = [a.dxf.tag for a in insert.attribs if a.dxf.get("width", 1.0) < 0.999]
    print("NARROWED " + ",".join(narrowed))
print("LAYERS " + ",".join(sorted(layer.dxf.name for layer in doc.layers)))
