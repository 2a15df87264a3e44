"""Lists the entities of a DXF file as the outside reader sees them, one per line:
<owner>|<type>|<layer>|<colour>, the owner being MODEL or the name of a block
definition (layouts and anonymous blocks left out). Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    print(f"MODEL|{e.dxftype()}|{e.dxf.layer}|{e.dxf.color}")
for block in doc.blocks:
    if block.name.startswith("*"):
        continue
    for e in block:
        print(f"{block.name}|{e.dxftype()}|{e.dxf.layer}|{e.dxf.color}")
