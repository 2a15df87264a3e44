#!/usr/bin/python3
"""Writes jkxcl.mdb, the tolerance database of the gear-table module.

Usage: /usr/bin/python3 tools/tolerance/gear_database.py FILE

A SQLite file with the rows of the gear tolerance tables: one table per table
file, named as the file without ".txt", its columns those of the file's header,
all declared DOUBLE, each value the number the file writes. The module's queries read the value columns of Fp2001 as
dj0..dj12, so that table names them so.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

from gear_files import gear_tables  # noqa: E402
from sqlite_output import new_database  # noqa: E402
from table_files import format_value  # noqa: E402

# Tables whose value columns the queries read under another prefix.
VALUE_PREFIX = {'Fp2001': ('jd', 'dj')}


def database_columns(table, header):
    """The column names of a table in the database."""
    if table not in VALUE_PREFIX:
        return list(header)
    old, new = VALUE_PREFIX[table]
    return [new + name[len(old):] if name.startswith(old) else name for name in header]


def write_database(path):
    with new_database(path) as db:
        for table, (header, rows) in sorted(gear_tables().items()):
            columns = database_columns(table, header)
            declared = ', '.join('%s DOUBLE' % column for column in columns)
            db.execute('CREATE TABLE %s (%s)' % (table, declared))
            markers = ', '.join('?' * len(columns))
            db.executemany('INSERT INTO %s VALUES (%s)' % (table, markers),
                           [[float(format_value(value)) for value in row] for row in rows])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[2])
    write_database(sys.argv[1])
    return 0


if __name__ == '__main__':
    sys.exit(main())
