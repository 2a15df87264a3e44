"""Prints what an outside reader sees of a placed sprocket table in a DXF file: the count of
horizontal lines of the table's width and of vertical lines, the multiline texts' contents,
and the tooth-form caption with its width factor. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
width = float(sys.argv[2])
msp = doc.modelspace()
lines = list(msp.query("LINE"))
horizontal = [l for l in lines if abs(l.dxf.start.y - l.dxf.end.y) < 1e-9]
vertical = [l for l in lines if abs(l.dxf.start.x - l.dxf.end.x) < 1e-9]
wide = [l for l in horizontal if abs(abs(l.dxf.start.x - l.dxf.end.x) - width) < 1e-9]
print(f"HORIZONTAL {len(wide)} of {len(horizontal)} VERTICAL {len(vertical)}")
for m in msp.query("MTEXT"):
    print(f"MTEXT {m.text} height {m.dxf.char_height:g}")
for t in msp.query("TEXT"):
    if t.dxf.text.startswith("按GB"):
        print(f"CAPTION {t.dxf.text} factor {t.dxf.width:g} height {t.dxf.height:g}")
