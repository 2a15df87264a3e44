"""Prints the LINEs of a DXF file's model space as x1,y1 x2,y2, sorted, one a line.
Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
def point(p):
    return f"{round(p.x, 6) + 0.0:g},{round(p.y, 6) + 0.0:g}"  # no "-0"
for line in sorted(f"{point(l.dxf.start)} {point(l.dxf.end)}" for l in doc.modelspace().query("LINE")):
    print(line)
