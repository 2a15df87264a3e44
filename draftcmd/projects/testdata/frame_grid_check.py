"""Prints what a frame grid and a region fill left in a DXF file's model space: the
number of LINEs per layer, then each DIMENSION's text with the x or y of its first
point, sorted. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
layers = {}
for line in msp.query("LINE"):
    layers[line.dxf.layer] = layers.get(line.dxf.layer, 0) + 1
for layer in sorted(layers):
    print(f"LINE {layer} {layers[layer]}")
dims = sorted((d.dxf.text, round(d.dxf.defpoint2.x, 3), round(d.dxf.defpoint2.y, 3)) for d in msp.query("DIMENSION"))
for text, x, y in dims:
    print(f"DIM {text} {x:g},{y:g}")
