"""Prints what an outside reader sees of a cylinder development in a DXF file's model
space: the thick edges as width x height of their box, the centre line's ends and
linetype, and the dimensions as kind and shown value, sorted. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
edges = [l for l in msp.query("LINE") if l.dxf.linetype.upper() != "CENTER"]
centres = [l for l in msp.query("LINE") if l.dxf.linetype.upper() == "CENTER"]
xs = [p.x for l in edges for p in (l.dxf.start, l.dxf.end)]
ys = [p.y for l in edges for p in (l.dxf.start, l.dxf.end)]
print(f"EDGES {len(edges)} BOX {max(xs) - min(xs):.2f} x {max(ys) - min(ys):.2f} "
      f"MIDDLE {(max(ys) + min(ys)) / 2:.2f}")
for c in centres:
    print(f"CENTRE {c.dxf.start.x:g},{c.dxf.start.y:g} {c.dxf.end.x:g},{c.dxf.end.y:g}")
dims = []
for d in msp.query("DIMENSION"):
    shown = d.dxf.text if d.dxf.text not in ("", "<>") else f"{d.get_measurement():.2f}"
    dims.append(f"{'VER' if abs(d.dxf.angle - 90) < 1e-9 else 'HOR'} {shown}")
print("DIMENSIONS " + " | ".join(sorted(dims)))
