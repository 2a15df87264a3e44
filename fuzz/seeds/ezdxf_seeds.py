"""Writes DXF seed files the way another program writes them (python3-ezdxf): an R12
drawing with 2D and 3D polylines, polyface and polygon meshes and blocks that insert
blocks defined later, and an R2000
drawing with the common entities, a MINSERT, a dimension, a hatch and an attribute."""
import math
import os
import sys

import ezdxf

out = sys.argv[1]

# R12: old polylines, attributes, a block that inserts a block defined after it.
doc = ezdxf.new("R12")
outer = doc.blocks.new("OUTER")
outer.add_blockref("INNER", (0, 0))
outer.add_line((0, 0), (5, 5))
inner = doc.blocks.new("INNER")
inner.add_circle((0, 0), 2)
inner.add_attdef("NO", (0, -3), dxfattribs={"height": 2.5})
msp = doc.modelspace()
msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs={"closed": True})
msp.add_polyline3d([(0, 0, 0), (10, 0, 5), (10, 10, 10)])
msp.add_polyface().append_faces([[(0, 0, 0), (4, 0, 0), (4, 4, 1), (0, 4, 0)], [(4, 0, 0), (8, 0, 0), (4, 4, 1)]])
grid = msp.add_polymesh((3, 3), dxfattribs={"m_close": True})
for m in range(3):
    for n in range(3):
        grid.set_mesh_vertex((m, n), (40 + m, n, m * n))
msp.add_blockref("OUTER", (20, 20)).add_attrib("NO", "7", (20, 17))
msp.add_text("R12 text", dxfattribs={"height": 3.5, "insert": (0, 30)})
msp.add_line((0, 0), (30, 30), dxfattribs={"layer": "AXIS", "color": 1})
doc.saveas(os.path.join(out, "ezdxf_r12.dxf"))

# R2000: the entities of later files.
doc = ezdxf.new("R2000", setup=True)
msp = doc.modelspace()
block = doc.blocks.new("CELL")
block.add_lwpolyline([(0, 0), (4, 0), (4, 4), (0, 4)], close=True)
msp.add_blockref("CELL", (0, 0)).grid(size=(2, 3), spacing=(10, 12))  # a MINSERT
msp.add_lwpolyline([(0, 50, 0.0), (20, 50, 0.5), (20, 70, 0.0)], format="xyb", dxfattribs={"const_width": 0.3})
msp.add_mtext("first line\\Psecond 第二行", dxfattribs={"char_height": 3, "insert": (40, 40)})
msp.add_ellipse((60, 10), major_axis=(10, 0), ratio=0.4)
msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10)])
msp.add_arc((80, 0), 10, 0, 120)
msp.add_point((90, 90))
msp.add_solid([(100, 0), (110, 0), (100, 10), (110, 10)])
hatch = msp.add_hatch(color=3)
hatch.paths.add_polyline_path([(120, 0), (140, 0), (140, 20), (120, 20)], is_closed=True)
dim = msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(40, 0), dimstyle="EZDXF")
dim.render()
msp.add_circle((150, 50), 8, dxfattribs={"linetype": "CENTER", "lineweight": 35})
doc.saveas(os.path.join(out, "ezdxf_r2000.dxf"))
