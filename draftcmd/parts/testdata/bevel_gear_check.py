"""Prints what an outside reader sees of a bevel gear in a DXF file: the inserts with the
number of their "qdn_cone_gear" items and what their block holds, the extent of the
block's lines, and the dimension texts in model space, sorted. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
for insert in msp.query("INSERT"):
    block = doc.blocks.get(insert.dxf.name)
    items = len(insert.get_xdata("qdn_cone_gear")) if insert.has_xdata("qdn_cone_gear") else 0
    kinds = {}
    for e in block:
        kinds[e.dxftype()] = kinds.get(e.dxftype(), 0) + 1
    paths = sum(len(e.paths) for e in block if e.dxftype() == "HATCH")
    print(f"INSERT qdn_cone_gear={items} " + " ".join(f"{k}={v}" for k, v in sorted(kinds.items())) + f" hatch_paths={paths}")
    xs = [p for line in block.query("LINE") for p in (line.dxf.start.x, line.dxf.end.x)]
    ys = [p for line in block.query("LINE") for p in (line.dxf.start.y, line.dxf.end.y)]
    print(f"LINES x {min(xs):.2f}..{max(xs):.2f} y {min(ys):.2f}..{max(ys):.2f}")
texts = sorted(d.dxf.text for d in msp.query("DIMENSION"))
print(f"DIMENSIONS {len(texts)}: " + " ".join(texts))
