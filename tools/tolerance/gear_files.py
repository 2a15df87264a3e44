"""Rows and text of the gear accuracy tables that the gear-table module reads.

One file per quantity, in the tolerance folder Base/2008/UsefulPart/cogsheet/
Jkxcl/Tol of the install folder. The first line names the columns, separated by
"|"; every further line is one row: the two bounds of each key range (lower
bound excluded, upper bound included), then one value per accuracy grade in
micrometres. Lines end with CR LF, all characters are ASCII.

    2008 tables   d1|d2|m1|m2|jd0|...|jd12   (b1|b2 for the face-width tables;
                  jd4..jd12 only for the radial composite tables)
    fa.txt        a1|a2|fa1|...|fa12         centre-distance deviation +-fa, both
                                             standards

fa is half the standard tolerance of the grade group: grades 1-2 IT4, 3-4 IT6,
5-6 IT7, 7-8 IT8, 9-10 IT9, 11-12 IT11, over the size steps from 6 mm up.
"""

from gear_accuracy import tolerance
from gear_ranges import module_pairs, radial_pairs, width_pairs
from grades import it
from steps import LARGE_STEPS, MAIN_STEPS
from table_files import format_value

LINE_END = '\r\n'
SEPARATOR = '|'

ALL_GRADES = range(0, 13)
RADIAL_GRADES = range(4, 13)

# Table name (the file name without ".txt"), quantity of gear_accuracy, second key
# ("m" module or "b" face width), its range pairs and the grades it has columns for.
TABLES_2008 = [
    ('fpt2001', 'fpt', 'm', module_pairs, ALL_GRADES),
    ('Fp2001', 'Fp', 'm', module_pairs, ALL_GRADES),
    ('Fa2001', 'Falpha', 'm', module_pairs, ALL_GRADES),
    ('Fb2001', 'Fbeta', 'b', width_pairs, ALL_GRADES),
    ('fipk2001', 'fi_prime_k', 'm', module_pairs, ALL_GRADES),
    ('ffa2001', 'ffalpha', 'm', module_pairs, ALL_GRADES),
    ('fha2001', 'fHalpha', 'm', module_pairs, ALL_GRADES),
    ('ffb_fhb2001', 'ffbeta', 'b', width_pairs, ALL_GRADES),
    ('fi2p2001', 'Fi2', 'm', radial_pairs, RADIAL_GRADES),
    ('fi2p_x2001', 'fi2', 'm', radial_pairs, RADIAL_GRADES),
    ('fr2001', 'Fr', 'm', module_pairs, ALL_GRADES),
]

# Standard tolerance grade of each centre-distance accuracy grade 1..12.
FA_IT_GRADE = {1: 4, 2: 4, 3: 6, 4: 6, 5: 7, 6: 7, 7: 8, 8: 8, 9: 9, 10: 9, 11: 11, 12: 11}
FA_GRADES = range(1, 13)
FA_FIRST_STEP = (6, 10)


def centre_distance_steps():
    """The size steps of fa.txt: the main steps from 6 mm up, then those above 500 mm."""
    return MAIN_STEPS[MAIN_STEPS.index(FA_FIRST_STEP):] + LARGE_STEPS


def fa(grade, step):
    return it(FA_IT_GRADE[grade], step) / 2


def _table_2008(quantity, second_key, pairs, grades):
    header = ['d1', 'd2', second_key + '1', second_key + '2'] + ['jd%d' % g for g in grades]
    rows = [list(d_range) + list(second) + [tolerance(quantity, g, d_range, second) for g in grades]
            for d_range, second in pairs()]
    return header, rows


def _table_fa():
    header = ['a1', 'a2'] + ['fa%d' % g for g in FA_GRADES]
    rows = [list(step) + [fa(g, step) for g in FA_GRADES] for step in centre_distance_steps()]
    return header, rows


def gear_tables():
    """Table name -> (column names, rows of numbers)."""
    tables = {name: _table_2008(quantity, key, pairs, grades)
              for name, quantity, key, pairs, grades in TABLES_2008}
    tables['fa'] = _table_fa()
    return tables


def table_text(header, rows):
    lines = [SEPARATOR.join(header)]
    lines += [SEPARATOR.join(format_value(value) for value in row) for row in rows]
    return ''.join(line + LINE_END for line in lines)


def all_gear_files():
    """File name -> file content (str, ASCII only)."""
    return {name + '.txt': table_text(*table) for name, table in gear_tables().items()}
