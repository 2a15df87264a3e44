"""Prints what an outside reader sees of spur gear blocks in a DXF file: per INSERT (in
file order) whether its block is anonymous, the number of its "pkvgear" extended-data
items and the diameters of the circles inside the block; then the number of dimensions
lying loose in model space. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
for insert in msp.query("INSERT"):
    block = doc.blocks.get(insert.dxf.name)
    anonymous = insert.dxf.name.startswith("*U")
    items = len(insert.get_xdata("pkvgear")) if insert.has_xdata("pkvgear") else 0
    diameters = sorted({round(2 * e.dxf.radius, 3) for e in block if e.dxftype() == "CIRCLE"})
    print(f"INSERT anonymous={anonymous} pkvgear={items} circles=" + " ".join(f"{d:g}" for d in diameters))
print(f"DIMENSIONS {len(msp.query('DIMENSION'))}")
