"""Reads the gear tolerance files the way the gear-table module does, for the check.

Lines are read in text mode (CR LF as a line end), empty lines skipped; the
first line names the columns (compared without regard to case), fields are
split at "|", numbers are the longest decimal prefix of a field (0 when there is
none). A row matches a key x when lower < x and x <= upper, the upper bound
widened by 1e-8; the first matching row in file order gives the value, and no
match gives 0.
"""

import re

NUMBER = re.compile(r'\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)')
UPPER_SLACK = 1e-8


def number(field):
    match = NUMBER.match(field)
    return float(match.group(1)) if match else 0.0


def read_lines(path):
    with open(path, 'rb') as source:
        text = source.read().decode('ascii').replace('\r\n', '\n')
    return [line for line in text.split('\n') if line]


def read_table(path):
    """(column names, rows of numbers) of a file."""
    lines = read_lines(path)
    return lines[0].split('|'), [[number(field) for field in line.split('|')] for line in lines[1:]]


def _in_range(lower, upper, x):
    return lower < x and (x < upper or abs(x - upper) < UPPER_SLACK)


def _lookup(path, value_column, ranges):
    """ranges: (lower column, upper column, key) for each key."""
    lines = read_lines(path)
    header = [name.lower() for name in lines[0].split('|')]
    value_index = header.index(value_column.lower())
    indexes = [(header.index(low.lower()), header.index(high.lower()), x) for low, high, x in ranges]
    for line in lines[1:]:
        fields = line.split('|')
        if all(_in_range(number(fields[low]), number(fields[high]), x) for low, high, x in indexes):
            return number(fields[value_index])
    return 0.0


def lookup_one_range(path, value_column, low, high, x):
    return _lookup(path, value_column, [(low, high, x)])


def lookup_two_ranges(path, value_column, low1, high1, x1, low2, high2, x2):
    return _lookup(path, value_column, [(low1, high1, x1), (low2, high2, x2)])
