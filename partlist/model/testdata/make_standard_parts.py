#!/usr/bin/python3
"""Writes the DXF fixture of the standard-part checks: a nut drawn by a part tool, its
carrier circle holding NUTGB data (name, code, unit weight, a field not read, quantity)
and a line drawn for the same nut pointing to the carrier through _ZRV_REG_DRVDATAENT,
with ZRV_REG_COMMONLIB items on the line.

  make_standard_parts.py FILE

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
    for app in ("NUTGB", "_ZRV_REG_DRVDATAENT", "ZRV_REG_COMMONLIB"):
        doc.appids.new(app)
    msp = doc.modelspace()
    carrier = msp.add_circle((300, 300), 5)
    carrier.set_xdata("NUTGB", [(1000, "螺母M10"), (1000, "GB/T 6170"), (1000, "0.011"), (1000, "x"), (1000, "4")])
    pointer = msp.add_line((320, 300), (330, 300))
    pointer.set_xdata("_ZRV_REG_DRVDATAENT", [(1005, carrier.dxf.handle)])
    pointer.set_xdata("ZRV_REG_COMMONLIB", [(1000, "材料=35")])
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
