"""Prints the texts of a DXF file's DIMENSIONs, sorted, then the number of LINEs drawn
DASHED and of the other LINEs. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
for text in sorted(d.dxf.text for d in msp.query("DIMENSION")):
    print(f"DIM {text}")
lines = list(msp.query("LINE"))
dashed = sum(1 for l in lines if l.dxf.linetype.upper() == "DASHED")
print(f"DASHED {dashed} OTHER {len(lines) - dashed}")
