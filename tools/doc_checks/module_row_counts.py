#!/usr/bin/python3
"""Checks the row counts docs/modules.md gives for the four modules' LISP tables against
the reference pages, which are written from the tables themselves (the test
reference_pages_current keeps them current): the rows, the commands and the functions of
each module, and every row number the table leaves out named as a gap. A row added to a
table then fails here until the page says so.

  module_row_counts.py SOURCE_DIR

Exit status: 0 the counts agree, 1 a count differs (each one named)."""
import os
import re
import sys

# The module's file as docs/modules.md names it, and its reference page.
PAGES = {"annocore.arx": "annocore.md", "partlist.arx": "partlist.md",
         "draftcmd24.arx": "draftcmd.md", "cogsheet24.arx": "cogsheet.md"}


def reference_rows(page):
    """(row number, kind) of each row in the page's table of rows."""
    with open(page, encoding="utf-8") as f:
        return [(int(m.group(1)), m.group(2)) for m in
                re.finditer(r"^\| (\d+) \| \[`[^`]*`\]\([^)]*\) \| (command|function) \|$", f.read(), re.M)]


def main():
    source = sys.argv[1]
    with open(os.path.join(source, "docs", "modules.md"), encoding="utf-8") as f:
        modules = f.read()
    problems, seen = [], set()
    for line in modules.splitlines():
        cells = [c.strip() for c in line.strip("|").split("|")]
        arx = next((a for a in PAGES if len(cells) == 4 and cells[1].startswith("`%s`" % a)), None)
        if arx is None:
            continue
        seen.add(arx)
        rows = reference_rows(os.path.join(source, "docs", "reference", PAGES[arx]))
        codes = [code for code, _ in rows]
        gaps = sorted(set(range(1, max(codes) + 1)) - set(codes)) if codes else []
        said = re.match(r"(\d+) rows\b.*?: (\d+) commands, (\d+) functions$", cells[3])
        counted = (len(rows), sum(k == "command" for _, k in rows), sum(k == "function" for _, k in rows))
        if not said or tuple(int(n) for n in said.groups()) != counted:
            problems.append("docs/modules.md gives %s %r; its table has %d rows: %d commands, %d functions"
                            % (arx, cells[3], *counted))
        for gap in gaps:
            if "row %d is a gap" % gap not in cells[3]:
                problems.append("docs/modules.md does not name row %d of %s as a gap" % (gap, arx))
    for arx in sorted(set(PAGES) - seen):
        problems.append("docs/modules.md's table of the modules has no row for %s" % arx)
    for p in problems:
        print(p)
    print("%d module row counts checked, %d disagreement(s)" % (len(seen), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
