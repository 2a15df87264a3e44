"""Prints the lines and texts of a DXF file's model space as an outside reader sees
them: "LINE x1,y1 x2,y2" (to four places) and "TEXT 'value' align=<alignment> at x,y height=h", sorted.
Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

def n(v):
    """A coordinate to four places (the frame's quarter turn is 1.5707963 rad)."""
    return f"{round(v, 4) + 0.0:g}"


doc = ezdxf.readfile(sys.argv[1])
out = []
for e in doc.modelspace():
    if e.dxftype() == "LINE":
        s, t = e.dxf.start, e.dxf.end
        out.append(f"LINE {n(s.x)},{n(s.y)} {n(t.x)},{n(t.y)}")
    elif e.dxftype() == "TEXT":
        p = e.dxf.align_point
        out.append(f"TEXT '{e.dxf.text}' align={e.get_placement()[0].name} at {n(p.x)},{n(p.y)} height={e.dxf.height:g}")
print("\n".join(sorted(out)))
