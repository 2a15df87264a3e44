"""Prints the start Y of the LINEs in a DXF file's model space in the order the file
holds them (the order they are drawn in), one a line. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
for line in doc.modelspace().query("LINE"):
    print(f"{round(line.dxf.start.y, 6):g}")
