"""Prints the pens of a generated part in a DXF file, one line per lineweight (by layer,
or hundredths of a millimetre): the kinds of entity drawn with it as TYPE/colour/linetype,
sorted. A part is the model space's entities, those of a block read in its definition;
dimensions are left out. Exits 77 without ezdxf."""
import sys
from collections import defaultdict

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
pens = defaultdict(set)
for entity in doc.modelspace():
    members = doc.blocks.get(entity.dxf.name) if entity.dxftype() == "INSERT" else [entity]
    for e in members:
        if e.dxftype() == "DIMENSION":
            continue
        weight = e.dxf.lineweight
        pens["bylayer" if weight == -1 else str(weight)].add(f"{e.dxftype()}/{e.dxf.color}/{e.dxf.linetype}")
for weight in sorted(pens):
    print(weight + ": " + " ".join(sorted(pens[weight])))
