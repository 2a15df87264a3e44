#!/usr/bin/python3
"""Writes the DXF fixture of the parts-list checks:
  - a nut drawn by a part tool: its carrier circle holding NUTGB data (name, code, unit
    weight, a field not read, quantity) and a line drawn for the same nut pointing to the
    carrier through _ZRV_REG_DRVDATAENT, with ZRV_REG_COMMONLIB items on the line;
  - a drawing frame: an A3 border inserted at (0,0) carrying QDN_TK_DATA (application
    names ignore letter case, so this is also the frame's qdn_tk_data) with its scale 1
    (the fifth item after the 1002 item), a QDN_TITLE_TABLE cell and its
    QDN_TITLE_TABLE_DATA entry.

  make_fixture_drawing.py FILE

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
    for app in ("NUTGB", "_ZRV_REG_DRVDATAENT", "ZRV_REG_COMMONLIB", "QDN_TK_DATA", "QDN_TITLE_TABLE",
                "QDN_TITLE_TABLE_DATA"):
        doc.appids.new(app)
    msp = doc.modelspace()
    carrier = msp.add_circle((300, 300), 5)
    carrier.set_xdata("NUTGB", [(1000, "螺母M10"), (1000, "GB/T 6170"), (1000, "0.011"), (1000, "x"), (1000, "4")])
    pointer = msp.add_line((320, 300), (330, 300))
    pointer.set_xdata("_ZRV_REG_DRVDATAENT", [(1005, carrier.dxf.handle)])
    pointer.set_xdata("ZRV_REG_COMMONLIB", [(1000, "材料=35")])
    border = doc.blocks.new("TK_A3")
    border.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True)
    frame = msp.add_blockref("TK_A3", (0, 0))
    frame.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, "A3"), (1000, "横"), (1070, 1), (1000, "GB"), (1040, 1.0),
                                    (1002, "}")])
    frame.set_xdata("QDN_TITLE_TABLE", [(1000, "重量"), (1000, "3.5"), (1010, (300, 10, 0)), (1010, (330, 17, 0))])
    frame.set_xdata("QDN_TITLE_TABLE_DATA", [(1000, "重量"), (1000, "")])
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
