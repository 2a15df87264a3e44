"""Prints what an outside reader sees of a worm wheel in a DXF file: the inserts with the
number of their "qdn_worm_wheel" items, the number of hatches inside the block and of their boundary paths, and the
dimension texts in model space, sorted. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
for insert in msp.query("INSERT"):
    block = doc.blocks.get(insert.dxf.name)
    items = len(insert.get_xdata("qdn_worm_wheel")) if insert.has_xdata("qdn_worm_wheel") else 0
    hatches = [e for e in block if e.dxftype() == "HATCH"]
    paths = sum(len(e.paths) for e in hatches)
    print(f"INSERT qdn_worm_wheel={items} hatches={len(hatches)} paths={paths}")
texts = sorted(d.dxf.text for d in msp.query("DIMENSION"))
print(f"DIMENSIONS {len(texts)}: " + " ".join(texts))
