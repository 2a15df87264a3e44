#!/usr/bin/python3
"""Writes another add-on's parts-list rows as python3-ezdxf makes them.

  th_row_blocks.py FILE.dxf
      the block PC_MXB_BLOCK (four column lines and the bottom line, its insertion point
      at the lower right) and two references to it, rows 3 (轴, 1) and 5 (套, 2), each
      with the attributes 序号, 名称 and 数量.

Exit status: 0 when written, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def main(path):
    doc = ezdxf.new("R2010")
    block = doc.blocks.new("PC_MXB_BLOCK")
    for x in (-100, -80, -40, -10):
        block.add_line((x, 0), (x, 8))
    block.add_line((-100, 0), (0, 0))
    msp = doc.modelspace()
    for y, number, name, count in ((0, "3", "轴", "1"), (8, "5", "套", "2")):
        reference = msp.add_blockref("PC_MXB_BLOCK", (0, y))
        for tag, text, x in (("序号", number, -90), ("名称", name, -60), ("数量", count, -25)):
            reference.add_attrib(tag, text, (x, y + 2), dxfattribs={"height": 3.5})
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
