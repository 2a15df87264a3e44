"""Prints the kinds of entity in a DXF file's model space with their numbers, as
KIND count, sorted, one a line. Exits 77 without ezdxf."""
import collections
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

kinds = collections.Counter(e.dxftype() for e in ezdxf.readfile(sys.argv[1]).modelspace())
for kind in sorted(kinds):
    print(f"{kind} {kinds[kind]}")
