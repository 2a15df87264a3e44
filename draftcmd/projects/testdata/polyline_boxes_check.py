"""Prints each closed LWPOLYLINE of a DXF file's model space as its vertex count and its
box (width x height at the lower left corner), sorted, then the number of LINEs. Exits 77
without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
boxes = []
for p in msp.query("LWPOLYLINE"):
    xs = [v[0] for v in p.get_points()]
    ys = [v[1] for v in p.get_points()]
    boxes.append((len(xs), max(xs) - min(xs), max(ys) - min(ys), min(xs), min(ys), p.closed))
for n, w, h, x, y, closed in sorted(boxes):
    print(f"{'closed' if closed else 'open'} {n} {w:g}x{h:g} at {x:g},{y:g}")
print(f"LINES {len(msp.query('LINE'))}")
