#!/usr/bin/python3
"""Writes the DXF fixture of the drawings-to-database check: an A3 frame at (0,0) whose
title data (qdn_title_table_data) holds its drawing number, name and material.

  make_part_drawing.py FILE

Exit status: 0 written, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def main(path):
    doc = ezdxf.new("R2010")
    for app in ("qdn_tk_data", "qdn_title_table_data"):
        doc.appids.new(app)
    border = doc.blocks.new("TK_A3")
    border.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True)
    frame = doc.modelspace().add_blockref("TK_A3", (0, 0))
    frame.set_xdata("qdn_tk_data", [(1002, "{"), (1000, "A3"), (1040, 420.0), (1040, 297.0), (1002, "}")])
    frame.set_xdata("qdn_title_table_data", [(1000, "图样代号 AB-123"), (1000, "图样名称 减速器"), (1000, "材料 HT200")])
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
