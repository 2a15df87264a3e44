"""Prints the start points of the LINEs in a DXF file's model space, sorted, one line
each as x,y. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
starts = sorted((round(l.dxf.start.x, 6), round(l.dxf.start.y, 6)) for l in doc.modelspace().query("LINE"))
for x, y in starts:
    print(f"{x:g},{y:g}")
