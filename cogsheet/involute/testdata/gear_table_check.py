"""Prints what an outside reader sees of a placed involute gear table in a DXF file: its
lines (start and end, rounded), its texts with their alignment points, and its multiline
texts with their insertion points and contents. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()


def point(p):
    return f"{p.x:g},{p.y:g}"


print("LINES " + " ".join(sorted(f"{point(l.dxf.start)}-{point(l.dxf.end)}" for l in msp.query("LINE"))))
for t in msp.query("TEXT"):
    print(f"TEXT {t.dxf.text} at {point(t.dxf.align_point)}")
for m in msp.query("MTEXT"):
    print(f"MTEXT {m.text} at {point(m.dxf.insert)}")
