#!/usr/bin/python3
"""Checks the material-weight data: the generator against published values of the
standards, the committed kind files against the generator, and, with --installed,
the install folder's kind files (GBK, CR LF) and MatWeight.mdb, whose every MatRule
query, with sample values bound, must give one positive weight.

Usage: /usr/bin/python3 tools/matweight/check_matweight.py [--installed INSTALL_DIR]
Prints every mismatch and exits with status 1 when there is any.
"""

import argparse
import os
import re
import sqlite3
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import matweight_data as data  # noqa: E402

REPO_KIND_FILES = os.path.join(HERE, "..", "..", "install", "base", "MatWeight")

# Published values: (rows function, key fields, expected fields after them).
PUBLISHED = [
    ("flat bar 3x20 kg/m", data.flat_bars, (3, 20), (0.47,)),
    ("flat bar 5x50 kg/m", data.flat_bars, (5, 50), (1.96,)),
    ("flat bar 6x40 kg/m", data.flat_bars, (6, 40), (1.88,)),
    ("flat bar 10x100 kg/m", data.flat_bars, (10, 100), (7.85,)),
    ("round bar 10 kg/m", data.round_bars, (10,), (0.617,)),
    ("round bar 20 kg/m", data.round_bars, (20,), (2.47,)),
    ("round bar 50 kg/m", data.round_bars, (50,), (15.4,)),
    ("round bar 100 kg/m", data.round_bars, (100,), (61.7,)),
    ("square bar 10 kg/m", data.square_bars, (10,), (0.785,)),
    ("square bar 20 kg/m", data.square_bars, (20,), (3.14,)),
    ("square bar 50 kg/m", data.square_bars, (50,), (19.6,)),
    ("plate 10 kg/m2", data.plates, (10,), (78.5,)),
    ("angle 20x3 cm2, kg/m", data.angles, (20, 3), (3.5, 1.132, 0.889)),
    ("angle 50x5 cm2, kg/m", data.angles, (50, 5), (5.5, 4.803, 3.770)),
    ("angle 63x6 cm2, kg/m", data.angles, (63, 6), (7, 7.288, 5.721)),
    ("tube 57x3.5 kg/m", data.tubes, (57, 3.5), (4.62,)),
    ("tube 89x4 kg/m", data.tubes, (89, 4), (8.38,)),
    ("tube 159x6 kg/m", data.tubes, (159, 6), (22.64,)),
    ("tube 219x8 kg/m", data.tubes, (219, 8), (41.63,)),
]

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def check_published():
    for what, rows, key, want in PUBLISHED:
        found = [row for row in rows() if tuple(row[:len(key)]) == key]
        if len(found) != 1:
            fail(f"{what}: {len(found)} rows for {key}")
        elif any(abs(g - w) > 1e-9 for g, w in zip(found[0][len(key):], want)):
            fail(f"{what}: {found[0][len(key):]} instead of {want}")
    total = sum(len(k["rows"]()) for k in data.KINDS)
    if len(data.KINDS) != 6 or total >= 2000:
        fail(f"{len(data.KINDS)} kinds with {total} rows")


def check_files(folder, encoding, line_end):
    for name, text in data.kind_files().items():
        path = os.path.join(folder, name)
        try:
            with open(path, "rb") as f:
                raw = f.read()
        except OSError as error:
            fail(f"{path}: {error}")
            continue
        want = text.replace("\n", line_end).encode(encoding)
        if raw != want:
            fail(f"{path} differs from the generator's output ({encoding}, {line_end!r} line ends)")


def bind_rule(express, values):
    """The rule's statement with "?" markers and its parameters, as the module builds it:
    a quoted literal holding placeholders becomes one text parameter, a placeholder
    outside quotes one number."""
    sql, params = "", []
    for literal, outside in re.findall(r"('(?:[^']|'')*')|([^']+)", express):
        if literal:
            content = literal[1:-1].replace("''", "'")
            filled = re.sub(r"\[(\w+)\]", lambda m: values.get(m.group(1), m.group(0)), content)
            if filled != content:
                sql += "?"
                params.append(filled)
            else:
                sql += literal
        else:
            def number(m):
                if m.group(1) not in values:
                    return m.group(0)
                params.append(float(values[m.group(1)]))
                return "?"
            sql += re.sub(r"\[(\w+)\]", number, outside)
    return sql, params


def check_database(path):
    if not os.path.exists(path):
        fail(f"{path} is missing")
        return
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    with open(path, "rb") as f:
        if f.read(16) != b"SQLite format 3\0":
            fail(f"{path} is not a SQLite file")
    rules = db.execute("SELECT ID, NameRule, Express, ResultField FROM MatRule ORDER BY ID").fetchall()
    if len(rules) != len(data.KINDS):
        fail(f"MatRule has {len(rules)} rows")
    for (number, name_rule, express, result_field), kind in zip(rules, data.KINDS):
        # Sample values: the placeholders of the rule filled from the kind's first size.
        names = re.findall(r"\[(\w+)\]", name_rule)
        first = kind["rows"]()[0]
        values = {name: data.number_text(first[min(i, len(first) - 1)]) for i, name in enumerate(names)}
        if kind["kind"] == "FangGang":
            values = {"A": data.number_text(first[0]), "A2": data.number_text(first[0])}
        sql, params = bind_rule(express, values)
        if "[" in sql or "]" in sql:
            fail(f"rule {number}: placeholders left in {sql}")
            continue
        rows = db.execute(sql, params).fetchall()
        columns = [c[0] for c in db.execute(sql, params).description]
        if len(rows) != 1 or result_field not in columns or not rows[0][columns.index(result_field)] > 0:
            fail(f"rule {number} ({name_rule}) with {values}: {rows}")
    db.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--installed")
    args = parser.parse_args()
    check_published()
    check_files(REPO_KIND_FILES, "utf-8", "\n")
    if args.installed:
        check_files(os.path.join(args.installed, "base", "MatWeight"), "gbk", "\r\n")
        check_database(os.path.join(args.installed, "support", "MatWeight.mdb"))
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
