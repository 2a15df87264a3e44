"""Fundamental deviations of shafts a..zc, from the formulas of the standard.

For a..h the fundamental deviation is the upper deviation es (0 or negative);
for j..zc it is the lower deviation ei (positive, or negative for j). Values are
micrometres. D is the geometric mean of the step: of the fine step for a, b, c
and r..zc, of the main step for the other letters. Calculated values are rounded
by ROUNDING_A_TO_G or ROUNDING_K_TO_ZC; where the published table differs from
formula and rounding the published value is held in PUBLISHED_EXCEPTIONS.
Holes are derived from these in limits.py.
"""

import math

from grades import it
from rounding import round_by_table
from steps import geometric_mean, main_index, main_step_of

SHAFT_LETTERS = ['a', 'b', 'c', 'cd', 'd', 'e', 'ef', 'f', 'fg', 'g', 'h', 'j', 'js', 'k',
                 'm', 'n', 'p', 'r', 's', 't', 'u', 'v', 'x', 'y', 'z', 'za', 'zb', 'zc']

# Shaft letters whose fundamental deviation is the upper deviation es.
UPPER_DEVIATION_LETTERS = {'a', 'b', 'c', 'cd', 'd', 'e', 'ef', 'f', 'fg', 'g', 'h'}

FINE_STEP_LETTERS = {'a', 'b', 'c', 'r', 's', 't', 'u', 'v', 'x', 'y', 'z', 'za', 'zb', 'zc'}

# Letters the standard tabulates only from or up to some size (exclusive lower,
# inclusive upper limit in mm); outside that the letter has no deviation.
SIZE_RANGE = {
    'cd': (0, 10), 'ef': (0, 10), 'fg': (0, 10),  # fine mechanics only
    't': (24, 500), 'v': (14, 500), 'y': (18, 500),
}

# Rounding of calculated fundamental deviations: (up to |value|, multiple). These
# steps reproduce the published table best; what they do not reproduce is listed
# in PUBLISHED_EXCEPTIONS, so the values written do not depend on them.
ROUNDING_A_TO_G = [(45, 1), (80, 2), (150, 5), (400, 10), (1000, 20), (2000, 50),
                   (5000, 100)]
ROUNDING_K_TO_ZC = [(100, 1), (300, 2), (600, 5), (800, 10), (1000, 20), (2000, 50),
                    (5000, 100)]

# p: ei = IT7 + an increment of 0 to 5 micrometres that the standard tabulates
# per main step instead of giving a formula.
P_INCREMENT = {(3, 6): 0, (6, 10): 0, (10, 18): 0, (18, 30): 1, (30, 50): 1, (50, 80): 2,
               (80, 120): 2, (120, 180): 3, (180, 250): 4, (250, 315): 4, (315, 400): 5,
               (400, 500): 5}
# s up to 50 mm: ei = IT8 + an increment of 1 to 4 micrometres, tabulated likewise.
S_INCREMENT = {(3, 6): 1, (6, 10): 1, (10, 18): 1, (18, 30): 2, (30, 50): 4}

# j has no formula: the standard tabulates its lower deviation per main step for
# the grades it defines (5 and 6 share one column; 8 only up to 3 mm).
J_LOWER = {
    5: [-2, -2, -2, -3, -4, -5, -7, -9, -11, -13, -16, -18, -20],
    6: [-2, -2, -2, -3, -4, -5, -7, -9, -11, -13, -16, -18, -20],
    7: [-4, -4, -5, -6, -8, -10, -12, -15, -18, -21, -26, -28, -32],
    8: [-6],
}


def _d(letter, step):
    return geometric_mean(step if letter in FINE_STEP_LETTERS else main_step_of(step))


def calculated(letter, step):
    """The unrounded fundamental deviation of a letter other than j, js and k."""
    d = _d(letter, step)
    if letter == 'a':
        return -(265 + 1.3 * d) if d <= 120 else -3.5 * d
    if letter == 'b':
        return -(140 + 0.85 * d) if d <= 160 else -1.8 * d
    if letter == 'c':
        return -52 * d ** 0.2 if d <= 40 else -(95 + 0.8 * d)
    if letter == 'd':
        return -16 * d ** 0.44
    if letter == 'e':
        return -11 * d ** 0.41
    if letter == 'f':
        return -5.5 * d ** 0.41
    if letter == 'g':
        return -2.5 * d ** 0.34
    if letter in ('cd', 'ef', 'fg'):
        # The geometric mean of the two neighbouring letters.
        return -math.sqrt(calculated(letter[0], step) * calculated(letter[1], step))
    if letter == 'h':
        return 0.0
    if letter == 'm':
        return it(7, step) - it(6, step)
    if letter == 'n':
        return 5 * d ** 0.34
    if letter == 'p':
        return it(7, step) + P_INCREMENT.get(main_step_of(step), 0)
    if letter == 'r':
        return math.sqrt(calculated('p', step) * calculated('s', step))
    if letter == 's':
        if d <= 50:
            return it(8, step) + S_INCREMENT.get(main_step_of(step), 0)
        return it(7, step) + 0.4 * d
    above_grade = {'t': (7, 0.63), 'u': (7, 1.0), 'v': (7, 1.25), 'x': (7, 1.6), 'y': (7, 2.0),
                   'z': (7, 2.5), 'za': (8, 3.15), 'zb': (9, 4.0), 'zc': (10, 5.0)}
    grade, factor = above_grade[letter]
    return it(grade, step) + factor * d


def rounded(letter, step):
    """Formula and rounding, before the published exceptions."""
    if letter == 'k':
        return round_by_table(0.6 * _d(letter, step) ** (1.0 / 3.0), ROUNDING_K_TO_ZC)
    table = ROUNDING_A_TO_G if letter in UPPER_DEVIATION_LETTERS else ROUNDING_K_TO_ZC
    return round_by_table(calculated(letter, step), table)


# Published fundamental deviations that differ from formula and rounding:
# (letter, fine step) -> published value; the comment gives formula and rounding.
# For k the value is the one for grades 4..7. The formulas of u..zc do not hold
# for the small steps, whose published values are older, smoothed ones.
PUBLISHED_EXCEPTIONS = {
    ('a', (10, 14)): -290,  # rounded formula: -280, calculated -280.38
    ('a', (18, 24)): -300,  # rounded formula: -290, calculated -292.02
    ('a', (100, 120)): -410,  # rounded formula: -400, calculated -407.41
    ('a', (160, 180)): -580,  # rounded formula: -600, calculated -593.97
    ('a', (225, 250)): -820,  # rounded formula: -840, calculated -830.10
    ('a', (315, 355)): -1200,  # rounded formula: -1150, calculated -1170.41
    ('a', (355, 400)): -1350,  # rounded formula: -1300, calculated -1318.90
    ('b', (3, 6)): -140,  # rounded formula: -145, calculated -143.61
    ('b', (6, 10)): -150,  # rounded formula: -145, calculated -146.58
    ('b', (100, 120)): -240,  # rounded formula: -230, calculated -233.11
    ('b', (120, 140)): -260,  # rounded formula: -250, calculated -250.17
    ('b', (140, 160)): -280,  # rounded formula: -270, calculated -267.22
    ('b', (450, 500)): -840,  # rounded formula: -860, calculated -853.81
    ('c', (0, 3)): -60,  # rounded formula: -58, calculated -58.04
    ('c', (6, 10)): -80,  # rounded formula: -78, calculated -78.31
    ('c', (10, 14)): -95,  # rounded formula: -85, calculated -85.23
    ('c', (14, 18)): -95,  # rounded formula: -90, calculated -90.39
    ('c', (18, 24)): -110,  # rounded formula: -95, calculated -95.40
    ('c', (24, 30)): -110,  # rounded formula: -100, calculated -100.40
    ('c', (30, 40)): -120,  # rounded formula: -105, calculated -105.66
    ('c', (180, 200)): -240,  # rounded formula: -250, calculated -246.79
    ('c', (250, 280)): -300,  # rounded formula: -310, calculated -306.66
    ('d', (6, 10)): -40,  # rounded formula: -39, calculated -39.38
    ('d', (18, 24)): -65,  # rounded formula: -64, calculated -63.86
    ('d', (24, 30)): -65,  # rounded formula: -64, calculated -63.86
    ('e', (315, 355)): -125,  # rounded formula: -120, calculated -122.17
    ('e', (355, 400)): -125,  # rounded formula: -120, calculated -122.17
    ('f', (0, 3)): -6,  # rounded formula: -7, calculated -6.89
    ('fg', (0, 3)): -4,  # rounded formula: -5, calculated -4.56
    ('g', (0, 3)): -2,  # rounded formula: -3, calculated -3.01
    ('k', (0, 3)): 0,  # rounded formula: 1, calculated 0.72
    ('m', (0, 3)): 2,  # rounded formula: 4, calculated 4.00
    ('n', (0, 3)): 4,  # rounded formula: 6, calculated 6.03
    ('n', (80, 100)): 23,  # rounded formula: 24, calculated 23.77
    ('n', (100, 120)): 23,  # rounded formula: 24, calculated 23.77
    ('p', (0, 3)): 6,  # rounded formula: 10, calculated 10.00
    ('r', (0, 3)): 10,  # rounded formula: 12, calculated 11.83
    ('r', (10, 14)): 23,  # rounded formula: 22, calculated 22.45
    ('r', (14, 18)): 23,  # rounded formula: 22, calculated 22.45
    ('r', (30, 40)): 34,  # rounded formula: 33, calculated 33.44
    ('r', (40, 50)): 34,  # rounded formula: 33, calculated 33.44
    ('r', (140, 160)): 65,  # rounded formula: 66, calculated 65.53
    ('r', (180, 200)): 77,  # rounded formula: 78, calculated 78.07
    ('r', (200, 225)): 80,  # rounded formula: 81, calculated 80.89
    ('t', (24, 30)): 41,  # rounded formula: 38, calculated 37.90
    ('t', (30, 40)): 48,  # rounded formula: 47, calculated 46.82
    ('t', (40, 50)): 54,  # rounded formula: 53, calculated 53.17
    ('u', (0, 3)): 18,  # rounded formula: 12, calculated 11.73
    ('u', (3, 6)): 23,  # rounded formula: 16, calculated 16.24
    ('u', (6, 10)): 28,  # rounded formula: 23, calculated 22.75
    ('u', (10, 14)): 33,  # rounded formula: 30, calculated 29.83
    ('u', (14, 18)): 33,  # rounded formula: 34, calculated 33.87
    ('u', (18, 24)): 41,  # rounded formula: 42, calculated 41.78
    ('u', (400, 450)): 490,  # rounded formula: 485, calculated 487.26
    ('u', (450, 500)): 540,  # rounded formula: 535, calculated 537.34
    ('v', (14, 18)): 39,  # rounded formula: 38, calculated 37.84
    ('x', (0, 3)): 20,  # rounded formula: 13, calculated 12.77
    ('x', (3, 6)): 28,  # rounded formula: 19, calculated 18.79
    ('x', (6, 10)): 34,  # rounded formula: 27, calculated 27.39
    ('x', (10, 14)): 40,  # rounded formula: 37, calculated 36.93
    ('x', (14, 18)): 45,  # rounded formula: 43, calculated 43.40
    ('z', (0, 3)): 26,  # rounded formula: 14, calculated 14.33
    ('z', (3, 6)): 35,  # rounded formula: 23, calculated 22.61
    ('z', (6, 10)): 42,  # rounded formula: 34, calculated 34.36
    ('z', (10, 14)): 50,  # rounded formula: 48, calculated 47.58
    ('z', (14, 18)): 60,  # rounded formula: 58, calculated 57.69
    ('za', (0, 3)): 32,  # rounded formula: 19, calculated 19.46
    ('za', (3, 6)): 42,  # rounded formula: 31, calculated 31.36
    ('za', (6, 10)): 52,  # rounded formula: 46, calculated 46.40
    ('zb', (0, 3)): 40,  # rounded formula: 32, calculated 31.93
    ('zb', (3, 6)): 50,  # rounded formula: 47, calculated 46.97
    ('zb', (14, 18)): 108,  # rounded formula: 106, calculated 106.50
    ('zb', (40, 50)): 242,  # rounded formula: 240, calculated 240.89
    ('zc', (0, 3)): 60,  # rounded formula: 49, calculated 48.66
    ('zc', (3, 6)): 80,  # rounded formula: 69, calculated 69.21
}


def defined_at(letter, step):
    low, high = SIZE_RANGE.get(letter, (0, 500))
    return low <= step[0] and step[1] <= high


def fundamental(letter, step):
    """Fundamental deviation of a letter other than j and js for a fine step
    (for k: the value of grades 4..7), or None where the letter is not defined."""
    if not defined_at(letter, step):
        return None
    return PUBLISHED_EXCEPTIONS.get((letter, step), rounded(letter, step))


def k_lower(grade, step):
    """k: the fundamental deviation for grades 4..7, 0 for the other grades."""
    return fundamental('k', step) if 4 <= grade <= 7 else 0


def j_lower(grade, step):
    """j: the tabulated lower deviation, or None where grade and step have none."""
    column = J_LOWER.get(grade, [])
    position = main_index(step)
    return column[position] if position < len(column) else None
