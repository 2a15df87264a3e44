#!/usr/bin/python3
"""Checks the gear accuracy tables: the generator against the printed values,
the committed files against the generator, installed files against the
committed ones, and the tolerance database against the text files.

Usage: /usr/bin/python3 tools/tolerance/check_gear_tables.py
           [--installed DIR] [--database FILE]
DIR is an installed gear tolerance folder, FILE an installed jkxcl.mdb.
Prints every mismatch and exits with status 1 when there is any.
"""

import argparse
import os
import sqlite3
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gear_accuracy  # noqa: E402
import published_gear_reference as published  # noqa: E402
from gear_database import database_columns  # noqa: E402
from gear_files import FA_GRADES, TABLES_2008, centre_distance_steps, fa, gear_tables  # noqa: E402
from gear_reader import lookup_one_range, lookup_two_ranges, read_table  # noqa: E402
from generate import DEFAULT_GEAR_OUT, write_gear_files  # noqa: E402
from mismatches import (check_ascii_crlf, check_files_match_generator, expect, failures,  # noqa: E402
                        report)

QUANTITY = {name: quantity for name, quantity, _, _, _ in TABLES_2008}
GRADES_OF = {name: grades for name, _, _, _, grades in TABLES_2008}


def check_printed_values():
    for (table, d_range, second), row in published.ROWS_2008.items():
        for grade, value in zip(GRADES_OF[table], row):
            expect('%s d %s %s grade %d' % (table, d_range, second, grade),
                   gear_accuracy.tolerance(QUANTITY[table], grade, d_range, second), value)
    for (table, d_range, second, grade), value in published.CELLS_2008.items():
        expect('%s d %s %s grade %d' % (table, d_range, second, grade),
               gear_accuracy.tolerance(QUANTITY[table], grade, d_range, second), value)
    for group, column in published.FA_BY_GROUP.items():
        for step, value in zip(centre_distance_steps(), column):
            for grade in group:
                expect('fa%d %s' % (grade, step), fa(grade, step), value)
    for key, value in gear_accuracy.PUBLISHED_EXCEPTIONS.items():
        if gear_accuracy.rounded(*key) == value:
            failures.append('gear exception %s equals the formula' % (key,))


def check_layout():
    """First rows, ranges that join, and the columns the module asks for."""
    tables = gear_tables()
    for name, quantity, key, _, grades in TABLES_2008:
        header, rows = tables[name]
        first_second = 0.2 if name.startswith('fi2p') else (4 if key == 'b' else 0.5)
        expect('%s first row' % name, rows[0][:3], [5, 20, first_second])
        expect('%s columns' % name, header,
               ['d1', 'd2', key + '1', key + '2'] + ['jd%d' % g for g in grades])
        for before, after in zip(rows, rows[1:]):
            joined = (after[0] == before[1] and after[2] <= before[2]) or \
                     (after[0:2] == before[0:2] and after[2] == before[3])
            if not joined:
                failures.append('%s: rows %s and %s do not join' % (name, before[:4], after[:4]))
        for row in rows:
            values = row[4:]
            if any(b <= a for a, b in zip(values, values[1:])):
                failures.append('%s %s: values do not grow with the grade' % (name, row[:4]))
    header, rows = tables['fa']
    expect('fa columns', header, ['a1', 'a2'] + ['fa%d' % g for g in FA_GRADES])
    expect('fa first and last step', (rows[0][:2], rows[-1][:2]), ([6, 10], [2500, 3150]))


def check_file_format(folder):
    for name in sorted(gear_tables()):
        path = os.path.join(folder, name + '.txt')
        if not os.path.exists(path):
            failures.append('%s.txt: missing in %s' % (name, folder))
            continue
        check_ascii_crlf(name + '.txt', open(path, 'rb').read())


def check_lookups(folder):
    """Values found the way the gear-table module reads the files."""
    def two(name, column, d, second_low, second_high, x):
        return lookup_two_ranges(os.path.join(folder, name), column, 'd1', 'd2', d,
                                 second_low, second_high, x)

    cases = [
        # file, value column, d, second key, printed value
        ('fpt2001.txt', 'jd7', 80, 3, 12),
        ('Fp2001.txt', 'jd7', 80, 3, 38),
        ('fpt2001.txt', 'jd0', 20, 2, 0.8),  # both keys on upper bounds: the first row
        ('fpt2001.txt', 'jd0', 20 + 5e-9, 2, 0.8),  # within 1e-8 above the bound
        ('fpt2001.txt', 'jd5', 50, 3, 5.5),  # d on a lower bound: the row below it
        ('fpt2001.txt', 'jd5', 5, 1, 0),  # the first lower bound itself: no row
        ('fpt2001.txt', 'jd5', 10, 6, 0),  # a pair the table does not print
        ('fpt2001.txt', 'jd12', 10001, 60, 0),  # beyond the last row
    ]
    for name, column, d, x, want in cases:
        expect('%s %s at d %g, m %g' % (name, column, d, x), two(name, column, d, 'm1', 'm2', x), want)
    expect('Fb2001.txt jd7 at d 80, b 30', two('Fb2001.txt', 'jd7', 80, 'b1', 'b2', 30), 17)
    expect('fi2p2001.txt jd4 at d 10, mn 0.3',
           two('fi2p2001.txt', 'jd4', 10, 'm1', 'm2', 0.3), 7.5)
    fa_path = os.path.join(folder, 'fa.txt')
    expect('fa.txt fa7 at a 100', lookup_one_range(fa_path, 'fa7', 'a1', 'a2', 100), 27)
    expect('fa.txt fa6 at a 3150', lookup_one_range(fa_path, 'fa6', 'a1', 'a2', 3150), 105)
    expect('fa.txt fa6 at a 6', lookup_one_range(fa_path, 'fa6', 'a1', 'a2', 6), 0)


def check_database(path, folder):
    """Every table of the database holds the rows of its text file, cell by cell."""
    if not os.path.exists(path):
        failures.append('%s is missing' % path)
        return
    db = sqlite3.connect('file:%s?mode=ro' % path, uri=True)
    names = sorted(row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'"))
    expect('tables of %s' % path, names, sorted(gear_tables()))
    for name in names:
        header, rows = read_table(os.path.join(folder, name + '.txt'))
        info = db.execute('PRAGMA table_info(%s)' % name).fetchall()
        expect('%s columns' % name, [column[1] for column in info], database_columns(name, header))
        expect('%s column types' % name, {column[2] for column in info}, {'DOUBLE'})
        stored = [list(row) for row in db.execute('SELECT * FROM %s ORDER BY rowid' % name)]
        expect('%s rows' % name, len(stored), len(rows))
        for number, (got, want) in enumerate(zip(stored, rows), start=1):
            expect('%s row %d' % (name, number), got, want)
    # Queries in the form the module writes them.
    queries = [
        ('SELECT jd7 FROM fpt2001 WHERE d1 <= 80.00 AND 80.00 <= d2 AND m1 < 3.00 AND 3.00 <= m2', 12),
        ('SELECT dj7 FROM fp2001 WHERE d1 <= 80.00 AND 80.00 <= d2 AND m1 < 3.00 AND 3.00 <= m2', 38),
        ('SELECT jd7 FROM fb2001 WHERE d1 <= 80.00 AND 80.00 <= d2 AND b1 < 30.00 AND b2 >= 30.00', 17),
        ('SELECT fa7 FROM fa WHERE a1 < 100.000000 AND 100.000000 <= a2', 27),
        ('SELECT jd5 FROM fpt2001 WHERE d1 <= 5.00 AND 5.00 <= d2 AND m1 <= 0.50 AND 0.50 <= m2', 4.7),
    ]
    for sql, want in queries:
        rows = db.execute(sql).fetchall()
        expect(sql, rows[0][0] if rows else None, want)
    db.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--installed', help='an installed gear tolerance folder to check as well')
    parser.add_argument('--database', help='an installed jkxcl.mdb to check against the files')
    args = parser.parse_args()
    check_printed_values()
    check_layout()
    check_files_match_generator(DEFAULT_GEAR_OUT, write_gear_files)
    check_file_format(DEFAULT_GEAR_OUT)
    check_lookups(DEFAULT_GEAR_OUT)
    if args.installed:
        check_files_match_generator(args.installed, write_gear_files)
        check_file_format(args.installed)
        check_lookups(args.installed)
    if args.database:
        check_database(args.database, args.installed or DEFAULT_GEAR_OUT)
    return report()


if __name__ == '__main__':
    sys.exit(main())
