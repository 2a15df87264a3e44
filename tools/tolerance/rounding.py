"""Rounding of calculated values to the multiples the standard prescribes."""

import math


def round_half_up(value, unit):
    """Nearest multiple of unit, halves away from zero."""
    sign = -1 if value < 0 else 1
    return sign * math.floor(abs(value) / unit + 0.5) * unit


def round_by_table(value, table):
    """Round by a table of (upper bound of the calculated value, multiple):
    the first row whose bound is not below |value| gives the multiple."""
    for bound, unit in table:
        if abs(value) <= bound:
            return round_half_up(value, unit)
    raise ValueError(value)
