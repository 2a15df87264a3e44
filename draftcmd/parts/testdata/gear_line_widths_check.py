"""Prints the pens of a generated gear's block in a DXF file, one line per lineweight
(by layer, or hundredths of a millimetre): the kinds of entity drawn with it as
TYPE/colour/linetype, sorted. Exits 77 without ezdxf."""
import sys
from collections import defaultdict

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
pens = defaultdict(set)
for insert in doc.modelspace().query("INSERT"):
    for e in doc.blocks.get(insert.dxf.name):
        weight = e.dxf.lineweight
        pens["bylayer" if weight == -1 else str(weight)].add(f"{e.dxftype()}/{e.dxf.color}/{e.dxf.linetype}")
for weight in sorted(pens):
    print(weight + ": " + " ".join(sorted(pens[weight])))
