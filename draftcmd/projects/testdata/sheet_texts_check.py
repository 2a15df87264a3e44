"""Prints what a sheet drawing holds: its TEXT strings and MTEXT contents (line feeds
shown as |), then the base names of the blocks of its INSERTs with their positions and
scales, each sorted. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
for text in sorted(t.dxf.text for t in msp.query("TEXT")):
    print(f"TEXT {text}")
for mtext in sorted(m.text for m in msp.query("MTEXT")):
    print("MTEXT " + mtext.replace("\n", "|").replace("\\P", "|"))
for name, x, y, s in sorted((i.dxf.name, i.dxf.insert.x, i.dxf.insert.y, i.dxf.xscale) for i in msp.query("INSERT")):
    print(f"INSERT {name} {x:g},{y:g} {s:g}")
