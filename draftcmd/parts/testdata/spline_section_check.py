"""Prints what an outside reader sees of a spline section in a DXF file's model space:
the number of arcs and lines, the radii of the arcs, the start angles of the tooth-top
arcs (the teeth's spacing), and the dimension texts, sorted. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
arcs = msp.query("ARC")
lines = msp.query("LINE")
print(f"ARCS {len(arcs)} LINES {len(lines)}")
print("RADII " + " ".join(sorted({f"{a.dxf.radius:g}" for a in arcs})))
tops = sorted(round(a.dxf.start_angle % 360, 3) for a in arcs if abs(a.dxf.radius - 20) < 1e-9)
steps = sorted({round((tops[(k + 1) % len(tops)] - tops[k]) % 360, 3) for k in range(len(tops))})
print("TOOTH STEPS " + " ".join(f"{s:g}" for s in steps))
print("CENTRES " + " ".join(sorted({f"{a.dxf.center.x:g},{a.dxf.center.y:g}" for a in arcs})))
print("DIMENSIONS " + " | ".join(sorted(d.dxf.text for d in msp.query("DIMENSION"))))
