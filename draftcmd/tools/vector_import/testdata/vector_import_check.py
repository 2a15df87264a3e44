"""Prints what a vector import drew: the LINEs as x1,y1 x2,y2 colour (sorted) and the
HATCHes as pattern, loop count and area. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()


def point(p):
    return f"{round(p.x, 6):g},{round(p.y, 6):g}"


for text in sorted(f"{point(l.dxf.start)} {point(l.dxf.end)} {l.dxf.color}" for l in msp.query("LINE")):
    print(text)
for h in msp.query("HATCH"):
    path = h.paths[0]
    vertices = [v[:2] for v in path.vertices] if hasattr(path, "vertices") else []
    area = abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(vertices, vertices[1:] + vertices[:1]))) / 2
    print(f"HATCH {h.dxf.pattern_name} solid={h.dxf.solid_fill} loops={len(h.paths)} area={area:g}")
