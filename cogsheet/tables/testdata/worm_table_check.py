"""Prints what an outside reader sees of a placed worm-gear table in a DXF file: the counts
of horizontal and vertical lines with the table's extent, and the texts row by row from the
top (name, code, value). Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
lines = list(msp.query("LINE"))
horizontal = [l for l in lines if abs(l.dxf.start.y - l.dxf.end.y) < 1e-9]
vertical = [l for l in lines if abs(l.dxf.start.x - l.dxf.end.x) < 1e-9]
xs = [p.x for l in lines for p in (l.dxf.start, l.dxf.end)]
ys = [p.y for l in lines for p in (l.dxf.start, l.dxf.end)]
if lines:
    print(f"HORIZONTAL {len(horizontal)} VERTICAL {len(vertical)} "
          f"X {min(xs):g}..{max(xs):g} Y {min(ys):g}..{max(ys):g}")
texts = sorted(msp.query("TEXT"), key=lambda t: (-round(t.dxf.align_point.y, 6), t.dxf.align_point.x))
row, last = [], None
for t in texts:
    y = round(t.dxf.align_point.y, 6)
    if last is not None and y != last:
        print("ROW " + " | ".join(row))
        row = []
    row.append(t.dxf.text)
    last = y
if row:
    print("ROW " + " | ".join(row))
