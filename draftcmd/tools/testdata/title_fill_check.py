"""Reads a drawing saved after the title-block fill as an outside reader sees it: the
border's stored title lines (qdn_title_table_data) and, for each, whether a marked TEXT
(qdn_tk_table_data) with the value lies inside the field's cell of qdn_title_table.
Prints "DATA <line>" per stored line and "CELL <field> <value> <found|missing>" per field
with a value. Exits 77 without ezdxf."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)


def group(xdata):
    """The items between the outer braces."""
    items = [value for code, value in xdata]
    return items[1:-1] if items and items[0] == "{" and items[-1] == "}" else []


doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
border = next(e for e in msp.query("INSERT") if e.has_xdata("QDN_TK_DATA"))
layout = group(border.get_xdata("qdn_title_table"))
cells = {}
for i in range(0, len(layout) - 3, 4):
    (x1, y1, _), (x2, y2, _) = layout[i + 2], layout[i + 3]
    cells[layout[i]] = (min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2))
texts = [t for t in msp.query("TEXT") if t.has_xdata("qdn_tk_table_data")]
lines = group(border.get_xdata("qdn_title_table_data"))
for line in lines:
    print("DATA", line)
for line in lines[1:]:
    name, _, value = line.partition(" ")
    if not value or name not in cells:
        continue
    x1, y1, x2, y2 = cells[name]
    found = any(t.dxf.text == value and x1 < t.dxf.align_point.x < x2 and y1 < t.dxf.align_point.y < y2
                for t in texts)
    print("CELL", name, value, "found" if found else "missing")
