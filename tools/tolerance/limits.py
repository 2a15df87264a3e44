"""Limit deviations (upper, lower) of shafts and holes for a grade and a fine step.

Shafts: a..h have the fundamental deviation as upper deviation and lie one IT
below it; j, k and m..zc have it as lower deviation and lie one IT above it; js
lies symmetric about zero. Holes: A..H mirror the shafts (EI = -es); J has its
own tabulated values; K, M, N and P..ZC mirror the shafts' lower deviation and
add delta = IT(n) - IT(n-1) for the small grades. Values are micrometres; None
marks a grade the standard does not define for that letter and step.
"""

from fundamental import (SHAFT_LETTERS, UPPER_DEVIATION_LETTERS, fundamental, j_lower,
                         k_lower)
from grades import it
from steps import main_index

HOLE_LETTERS = [letter.upper() for letter in SHAFT_LETTERS]

GRADES = range(1, 19)

# Hole J: the standard tabulates the upper deviation per main step for grades 6..8.
J_HOLE_UPPER = {
    6: [2, 5, 5, 6, 8, 10, 13, 16, 18, 22, 25, 29, 33],
    7: [4, 6, 8, 10, 12, 14, 18, 22, 26, 30, 36, 39, 43],
    8: [6, 10, 12, 15, 20, 24, 28, 34, 41, 47, 55, 60, 66],
}

# Published special case: M6 from 250 to 315 mm has ES = -9 instead of the -11
# that -m + delta gives.
M6_250_315_UPPER = -9


def symmetric_half(grade, step):
    """Half the IT of js/JS. For grades 7..11 an odd IT is first made even by
    taking one micrometre off, so the deviations are whole micrometres."""
    value = it(grade, step)
    if 7 <= grade <= 11 and value % 2 == 1:
        value -= 1
    return value / 2


def delta(grade, step):
    """The delta of holes K..ZC: IT(grade) - IT(grade - 1) for grades 3..8 and 0
    up to 3 mm; None for grades 1 and 2, for which the standard gives no delta."""
    if grade < 3:
        return None
    if step[1] <= 3:
        return 0
    return it(grade, step) - it(grade - 1, step)


def shaft_limits(letter, grade, step):
    size = it(grade, step)
    if letter == 'js':
        half = symmetric_half(grade, step)
        return half, -half
    if letter == 'j':
        lower = j_lower(grade, step)
    elif letter == 'k':
        lower = k_lower(grade, step)
    else:
        deviation = fundamental(letter, step)
        if deviation is None:
            return None
        if letter in UPPER_DEVIATION_LETTERS:
            return deviation, deviation - size
        lower = deviation
    if lower is None:
        return None
    return lower + size, lower


def _hole_upper_k_to_zc(letter, grade, step):
    """Upper deviation ES of K, M, N and P..ZC, or None where undefined."""
    shaft = letter.lower()
    if shaft == 'k':
        mirrored = -k_lower(4, step)
        if grade <= 8:
            d = delta(grade, step)
            return None if d is None else mirrored + d
        # Above grade 8 K is 0, and only tabulated up to 3 mm.
        return 0 if step[1] <= 3 else None
    deviation = fundamental(shaft, step)
    if deviation is None:
        return None
    mirrored = -deviation
    if shaft in ('m', 'n'):
        if grade <= 8:
            d = delta(grade, step)
            if d is None:
                return None
            if shaft == 'm' and grade == 6 and step[0] >= 250 and step[1] <= 315:
                return M6_250_315_UPPER
            return mirrored + d
        # Above grade 8: M keeps -m; N is 0 above 3 mm.
        return mirrored if shaft == 'm' or step[1] <= 3 else 0
    # P..ZC: delta added up to grade 7.
    if grade <= 7:
        d = delta(grade, step)
        return None if d is None else mirrored + d
    return mirrored


def hole_limits(letter, grade, step):
    size = it(grade, step)
    shaft = letter.lower()
    if shaft == 'js':
        half = symmetric_half(grade, step)
        return half, -half
    if shaft == 'j':
        column = J_HOLE_UPPER.get(grade)
        if column is None:
            return None
        upper = column[main_index(step)]
        return upper, upper - size
    if shaft in UPPER_DEVIATION_LETTERS:
        deviation = fundamental(shaft, step)
        if deviation is None:
            return None
        return -deviation + size, -deviation
    upper = _hole_upper_k_to_zc(letter, grade, step)
    if upper is None:
        return None
    return upper, upper - size


def limits(letters, grade, step):
    """Limit deviations of the letters (lower case: shaft, upper case: hole)."""
    if letters.islower():
        return shaft_limits(letters, grade, step)
    return hole_limits(letters, grade, step)

