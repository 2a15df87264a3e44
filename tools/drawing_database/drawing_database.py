#!/usr/bin/python3
"""Writes DoRevTableDwg.mdb, the working store of the parts-list module's
drawings-to-database dialog, as an empty SQLite file with its three tables: the drawing
last read (FileDwg), the title-block fields of its frames (BorderDetail) and the
parts-list values of its balloons (TableRowDetail). Column types are those an Access
file declares.

    drawing_database.py PATH
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from sqlite_output import new_database  # noqa: E402

TABLES = [
    'CREATE TABLE FileDwg (FileName VARCHAR(255))',
    'CREATE TABLE BorderDetail (BorderID INTEGER, FieldName VARCHAR(255), FieldValue VARCHAR(255), '
    'Field_NamePaper VARCHAR(255))',
    'CREATE TABLE TableRowDetail (ID INTEGER, BorderID INTEGER, DoRev VARCHAR(255), ClassName VARCHAR(255), '
    'FieldName VARCHAR(255), FieldValue VARCHAR(255), DoRevOrder INTEGER)',
]


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with new_database(argv[1]) as db:
        for statement in TABLES:
            db.execute(statement)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
