"""Prints the vertices of each LWPOLYLINE in a DXF file's model space as x,y rounded to
two places, blank-separated, one polyline a line. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)


def number(value):
    return f"{round(value, 2) + 0.0:.2f}"


doc = ezdxf.readfile(sys.argv[1])
for pline in doc.modelspace().query("LWPOLYLINE"):
    print(" ".join(f"{number(x)},{number(y)}" for x, y in pline.get_points("xy")))
