#!/usr/bin/python3
"""Writes the DXF fixture of the parts-list checks:
  - a nut drawn by a part tool: its carrier circle holding NUTGB data (name, code, unit
    weight, a field not read, quantity) and a line drawn for the same nut pointing to the
    carrier through _ZRV_REG_DRVDATAENT, with ZRV_REG_COMMONLIB items on the line;
  - a drawing frame: an A3 border inserted at (0,0) (with the layer "border" of its title
    texts) carrying QDN_TK_DATA (application
    names ignore letter case, so this is also the frame's qdn_tk_data) with its scale 1
    (the fifth item after the 1002 item), a QDN_TITLE_TABLE cell and its
    QDN_TITLE_TABLE_DATA entry.
With a second file, also writes there the older block-reference forms of a balloon and
of a parts-list row (their values as _ZRV_REG_DOREV and _ZRV_REG_TABLEROW extended data,
under the extended-data codes, the only ones a file can hold), each beside broken
variants: a value under a wrong code, and a list cut short. The references stand at
x = 0, 20, 40 ... in that order, balloons first.

  make_fixture_drawing.py FILE [OLDER_FILE]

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
    doc.layers.add("border")  # the layer of the title block's cell texts
    border = doc.blocks.new("TK_A3")
    border.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True)
    frame = msp.add_blockref("TK_A3", (0, 0))
    frame.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, "A3"), (1000, "横"), (1070, 1), (1000, "GB"), (1040, 1.0),
                                    (1002, "}")])
    frame.set_xdata("QDN_TITLE_TABLE", [(1000, "重量"), (1000, "3.5"), (1010, (300, 10, 0)), (1010, (330, 17, 0))])
    frame.set_xdata("QDN_TITLE_TABLE_DATA", [(1000, "重量"), (1000, "")])
    doc.saveas(path)
    return 0


def older_balloon():
    return ([(1000, "设计"), (1000, "外购件"), (1000, "表A"), (1070, 2), (1040, 2.0)] +
            [(1070, v) for v in (1, 0, 1, 0, 1)] + [(1040, v) for v in (1.0, 7.0, 5.0, 1.0, 1.0, 1.0)] +
            [(1070, 3), (1070, 1), (1070, 2), (1000, "standard"), (1040, 3.5),
             (1000, "{7|0|||[名称]=轴|}{8|0||||}")] +
            [(1011, p) for p in ((1, 2, 0), (3, 4, 0), (5, 4, 0), (2, 3, 0))] + [(1000, "0")])


def older_row():
    cells = "{[序号]|4|8.0000|1|1}{[名称]|套|44.0000|0|1}"
    return ([(1070, 0), (1070, 2), (1000, "设计"), (1000, "<标准>"), (1070, 4), (1000, "<标准>"), (1070, 2)] +
            [(1040, v) for v in (1.0, 7.0, 3.5, 1.0, 1.0)] + [(1070, v) for v in (1, 1, 1, 7)] +
            [(1000, "standard"), (1000, cells)] +
            [(1011, p) for p in ((0, 0, 0), (52, 0, 0), (52, 7, 0), (0, 7, 0))] +
            [(1070, 0), (1070, 0), (1070, 7), (1000, "00")])


def older_forms(path):
    doc = ezdxf.new("R2010")
    for app in ("_ZRV_REG_DOREV", "_ZRV_REG_TABLEROW"):
        doc.appids.new(app)
    block = doc.blocks.new("OLDFORM")
    block.add_lwpolyline([(0, 0), (10, 0), (10, 5), (0, 5)], close=True)
    msp = doc.modelspace()
    balloon_wrong = older_balloon()
    balloon_wrong[3] = (1040, 2.0)  # the item count as a real
    row_wrong = older_row()
    row_wrong[1] = (1040, 2.0)  # the display order as a real
    forms = [("_ZRV_REG_DOREV", older_balloon()), ("_ZRV_REG_DOREV", balloon_wrong),
             ("_ZRV_REG_DOREV", older_balloon()[:2]), ("_ZRV_REG_TABLEROW", older_row()),
             ("_ZRV_REG_TABLEROW", row_wrong), ("_ZRV_REG_TABLEROW", older_row()[:-1])]
    for i, (app, items) in enumerate(forms):
        msp.add_blockref("OLDFORM", (20 * i, 0)).set_xdata(app, items)
    doc.saveas(path)


if __name__ == "__main__":
    status = main(sys.argv[1])
    if len(sys.argv) > 2:
        older_forms(sys.argv[2])
    sys.exit(status)
