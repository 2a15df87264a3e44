"""Prints the number of LINEs, then each LWPOLYLINE of a DXF file's model space as
"closed" or "open", its vertex count and its area. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

msp = ezdxf.readfile(sys.argv[1]).modelspace()
print(f"LINES {len(msp.query('LINE'))}")
for p in msp.query("LWPOLYLINE"):
    pts = [(x, y) for x, y, *_ in p.get_points()]
    area = abs(sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
                   for i in range(len(pts)))) / 2
    print(f"{'closed' if p.closed else 'open'} {len(pts)} {area:g}")
