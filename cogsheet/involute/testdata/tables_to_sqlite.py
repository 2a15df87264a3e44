"""Writes the tolerance text tables of a folder ("|"-separated, a header line of column
names, then rows of numbers) into an SQLite file, one table per file named like the file
without its extension, every column a REAL: the tolerance database as the look-ups read
it, for tests of small tables of their own.

  tables_to_sqlite.py FOLDER FILE
"""
import sqlite3
import sys
from pathlib import Path

folder, target = Path(sys.argv[1]), sys.argv[2]
db = sqlite3.connect(target)
for table in sorted(folder.glob("*.txt")):
    lines = [line for line in table.read_text(encoding="ascii").splitlines() if line.strip()]
    columns = lines[0].split("|")
    db.execute(f'CREATE TABLE "{table.stem}" ({", ".join(f"{c} REAL" for c in columns)})')
    for line in lines[1:]:
        db.execute(f'INSERT INTO "{table.stem}" VALUES ({", ".join("?" * len(columns))})',
                   [float(v) for v in line.split("|")])
db.commit()
