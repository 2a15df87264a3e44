"""Standard tolerance grades IT1..IT18 for nominal sizes up to 3150 mm.

IT5..IT11 are computed from the standard tolerance factor i = 0.45*cbrt(D) +
0.001*D (micrometres, D the geometric mean of the main step in mm), the grade
multipliers and the rounding rules; IT1 = 0.8 + 0.020*D; IT2..IT4 lie in
geometric progression between IT1 and IT5; from IT12 on each grade is ten times
the grade five below it. The published tables differ from plain formula and rounding in a
few places (the small steps were smoothed); those published values are held in
PUBLISHED_EXCEPTIONS and override the computed ones.

Above 500 mm (LARGE_STEPS) the standard tolerance unit is I = 0.004*D + 2.1,
every grade IT1..IT11 is a multiple of it, and the rounding has steps of its
own; the published values that differ are in PUBLISHED_LARGE_EXCEPTIONS.
"""

from rounding import round_by_table, round_half_up
from steps import LARGE_STEPS, MAIN_STEPS, geometric_mean, main_index

# IT = multiplier * i for grades 5..11.
MULTIPLIER = {5: 7, 6: 10, 7: 16, 8: 25, 9: 40, 10: 64, 11: 100}

# Rounding of calculated IT5..IT11 values (micrometres): (up to, multiple).
IT_ROUNDING = [(100, 1), (200, 5), (500, 10)]


def tolerance_factor(step):
    d = geometric_mean(step)
    return 0.45 * d ** (1.0 / 3.0) + 0.001 * d


def it1_calculated(step):
    return 0.8 + 0.020 * geometric_mean(step)


def calculated(grade, step):
    """The unrounded value of grade 1 or 5..11 for a main step."""
    if grade in MULTIPLIER:
        return MULTIPLIER[grade] * tolerance_factor(step)
    if grade == 1:
        return it1_calculated(step)
    raise ValueError(grade)


def rounded(grade, step):
    """Plain formula and rounding, before the published exceptions."""
    value = calculated(grade, step)
    if grade >= 5:
        return round_by_table(value, IT_ROUNDING)
    return _round_fine_grade(value)


def _round_fine_grade(value):
    # IT1..IT4 are given to 0.5 micrometre below 3 and to whole micrometres above.
    return round_half_up(value, 0.5 if value < 3 else 1)


def geometric_between_it1_and_it5(grade, it1, it5):
    """IT2..IT4 lie in geometric progression between the IT1 and IT5 values."""
    return _round_fine_grade(it1 * (it5 / it1) ** ((grade - 1) / 4.0))


# Published values that differ from plain formula and rounding: (grade, main
# step) -> published value in micrometres; the comment gives what formula and
# rounding alone would give (for IT2..IT4: the progression between the published
# IT1 and IT5). The steps up to 18 mm and the grades IT1..IT4 were smoothed by the
# standard; IT11 above 30 mm follows ten times IT6.
PUBLISHED_EXCEPTIONS = {
    (1, (0, 3)): 0.8,  # rounded formula: 1
    (1, (10, 18)): 1.2,  # rounded formula: 1
    (1, (80, 120)): 2.5,  # rounded formula: 3
    (1, (120, 180)): 3.5,  # rounded formula: 4
    (1, (180, 250)): 4.5,  # rounded formula: 5
    (1, (315, 400)): 7,  # rounded formula: 8
    (1, (400, 500)): 8,  # rounded formula: 10
    (2, (0, 3)): 1.2,  # between IT1 and IT5: 1
    (2, (315, 400)): 9,  # between IT1 and IT5: 10
    (2, (400, 500)): 10,  # between IT1 and IT5: 11
    (3, (3, 6)): 2.5,  # between IT1 and IT5: 2
    (3, (180, 250)): 10,  # between IT1 and IT5: 9
    (4, (0, 3)): 3,  # between IT1 and IT5: 2.5
    (4, (3, 6)): 4,  # between IT1 and IT5: 3
    (6, (0, 3)): 6,  # rounded formula: 5
    (6, (3, 6)): 8,  # rounded formula: 7
    (6, (315, 400)): 36,  # rounded formula: 35
    (6, (400, 500)): 40,  # rounded formula: 39
    (7, (0, 3)): 10,  # rounded formula: 9
    (7, (6, 10)): 15,  # rounded formula: 14
    (7, (10, 18)): 18,  # rounded formula: 17
    (7, (400, 500)): 63,  # rounded formula: 62
    (9, (0, 3)): 25,  # rounded formula: 22
    (9, (3, 6)): 30,  # rounded formula: 29
    (10, (0, 3)): 40,  # rounded formula: 35
    (10, (3, 6)): 48,  # rounded formula: 47
    (10, (6, 10)): 58,  # rounded formula: 57
    (10, (10, 18)): 70,  # rounded formula: 69
    (11, (0, 3)): 60,  # rounded formula: 54
    (11, (3, 6)): 75,  # rounded formula: 73
    (11, (30, 50)): 160,  # rounded formula: 155
    (11, (50, 80)): 190,  # rounded formula: 185
    (11, (315, 400)): 360,  # rounded formula: 350
    (11, (400, 500)): 400,  # rounded formula: 390
}


def _computed_table():
    table = {}
    for grade in (1, 5, 6, 7, 8, 9, 10, 11):
        for step in MAIN_STEPS:
            table[grade, step] = PUBLISHED_EXCEPTIONS.get((grade, step), rounded(grade, step))
    for grade in (2, 3, 4):
        for step in MAIN_STEPS:
            value = geometric_between_it1_and_it5(grade, table[1, step], table[5, step])
            table[grade, step] = PUBLISHED_EXCEPTIONS.get((grade, step), value)
    _add_coarse_grades(table, MAIN_STEPS)
    return table


def _add_coarse_grades(table, steps):
    """Above IT11 each grade is ten times the grade five below it."""
    for grade in range(12, 19):
        for step in steps:
            table[grade, step] = 10 * table[grade - 5, step]


# Above 500 mm: IT = multiplier * I for grades 1..11.
LARGE_MULTIPLIER = {1: 2, 2: 2.7, 3: 3.7, 4: 5, 5: 7, 6: 10, 7: 16, 8: 25, 9: 40, 10: 64,
                    11: 100}

# Rounding of calculated values above 500 mm (micrometres): (up to, multiple).
LARGE_ROUNDING = [(60, 1), (100, 2), (200, 5), (500, 10), (1000, 20), (2000, 50), (5000, 100)]


def large_unit(step):
    return 0.004 * geometric_mean(step) + 2.1


def large_rounded(grade, step):
    """Formula and rounding above 500 mm, before the published exceptions."""
    return round_by_table(LARGE_MULTIPLIER[grade] * large_unit(step), LARGE_ROUNDING)


# Published values above 500 mm that differ from formula and rounding: (grade,
# step) -> published value; the comment gives what formula and rounding give.
# IT1..IT5 above 500 mm are given by the standard as provisional values and do not
# follow the formula closely; IT6 and IT11 were smoothed where they differ.
PUBLISHED_LARGE_EXCEPTIONS = {
    (1, (1250, 1600)): 15,  # rounded formula: 16
    (1, (1600, 2000)): 18,  # rounded formula: 19
    (1, (2500, 3150)): 26,  # rounded formula: 27
    (2, (500, 630)): 11,  # rounded formula: 12
    (3, (1600, 2000)): 35,  # rounded formula: 34
    (3, (2500, 3150)): 50,  # rounded formula: 49
    (4, (2500, 3150)): 68,  # rounded formula: 66
    (5, (500, 630)): 32,  # rounded formula: 30
    (5, (630, 800)): 36,  # rounded formula: 35
    (5, (1000, 1250)): 47,  # rounded formula: 46
    (5, (1250, 1600)): 55,  # rounded formula: 54
    (5, (1600, 2000)): 65,  # rounded formula: 64
    (5, (2500, 3150)): 96,  # rounded formula: 94
    (6, (500, 630)): 44,  # rounded formula: 43
    (6, (630, 800)): 50,  # rounded formula: 49
    (6, (800, 1000)): 56,  # rounded formula: 57
    (11, (500, 630)): 440,  # rounded formula: 430
    (11, (630, 800)): 500,  # rounded formula: 490
}


def _large_table():
    table = {}
    for step in LARGE_STEPS:
        for grade in LARGE_MULTIPLIER:
            table[grade, step] = PUBLISHED_LARGE_EXCEPTIONS.get((grade, step),
                                                                large_rounded(grade, step))
    _add_coarse_grades(table, LARGE_STEPS)
    return table


_TABLE = _computed_table()
_LARGE_TABLE = _large_table()


def it(grade, step):
    """IT value in micrometres of a grade 1..18 for a main or fine step up to
    500 mm, or for one of LARGE_STEPS."""
    if step in LARGE_STEPS:
        return _LARGE_TABLE[grade, step]
    return _TABLE[grade, MAIN_STEPS[main_index(step)]]
