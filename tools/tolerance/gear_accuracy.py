"""Gear accuracy tolerances of GB/T 10095.1-2008 and GB/T 10095.2-2008.

Each quantity has a formula for accuracy grade 5 (micrometres) in the normal
module m, the reference diameter d and the face width b, each taken as the
geometric mean of the bounds of its range. Grade Q is the unrounded grade-5
value times 2^(0.5*(Q-5)), then rounded: above 10 um to whole micrometres, from
5 to 10 um to 0.5 um, below 5 um to 0.1 um. Where a printed cell differs from
formula and rounding, PUBLISHED_EXCEPTIONS holds the printed value.
"""

import math

from rounding import round_by_table

# Rounding of a grade value: (up to, multiple) in micrometres.
GEAR_ROUNDING = [(5, 0.1), (10, 0.5), (float('inf'), 1)]


def _fpt(m, d, b):
    return 0.3 * (m + 0.4 * math.sqrt(d)) + 4


def _fp(m, d, b):
    return 0.3 * m + 1.25 * math.sqrt(d) + 7


def _f_alpha(m, d, b):
    return 3.2 * math.sqrt(m) + 0.22 * math.sqrt(d) + 0.7


def _f_beta(m, d, b):
    return 0.1 * math.sqrt(d) + 0.63 * math.sqrt(b) + 4.2


def _fi_prime_over_k(m, d, b):
    # f'i/K = 4.3 + fpt + F_alpha, with the unrounded fpt and F_alpha.
    return 4.3 + _fpt(m, d, b) + _f_alpha(m, d, b)


def _ff_alpha(m, d, b):
    return 2.5 * math.sqrt(m) + 0.17 * math.sqrt(d) + 0.5


def _fh_alpha(m, d, b):
    return 2 * math.sqrt(m) + 0.14 * math.sqrt(d) + 0.5


def _ff_beta(m, d, b):
    # The helix form and slope deviations share one formula.
    return 0.07 * math.sqrt(d) + 0.45 * math.sqrt(b) + 3


def _radial_total(m, d, b):
    return 3.2 * m + 1.01 * math.sqrt(d) + 6.4


def _radial_tooth_to_tooth(m, d, b):
    return 2.96 * m + 0.01 * math.sqrt(d) + 0.8


def _runout(m, d, b):
    # Fr = 0.8 * Fp.
    return 0.24 * m + 1.0 * math.sqrt(d) + 5.6


GRADE_5 = {
    'fpt': _fpt, 'Fp': _fp, 'Falpha': _f_alpha, 'Fbeta': _f_beta,
    'fi_prime_k': _fi_prime_over_k, 'ffalpha': _ff_alpha, 'fHalpha': _fh_alpha,
    'ffbeta': _ff_beta, 'Fi2': _radial_total, 'fi2': _radial_tooth_to_tooth, 'Fr': _runout,
}


def geometric_mean(bounds):
    low, high = bounds
    return math.sqrt(low * high)


def calculated(quantity, grade, d_range, m_range=None, b_range=None):
    """The unrounded value of a grade for a diameter range and a module or width range."""
    m = geometric_mean(m_range) if m_range else 0.0
    b = geometric_mean(b_range) if b_range else 0.0
    grade_5 = GRADE_5[quantity](m, geometric_mean(d_range), b)
    return grade_5 * 2 ** (0.5 * (grade - 5))


def rounded(quantity, grade, d_range, second_range):
    """Formula and rounding, before the printed exceptions; second_range is the
    module range, or the face-width range of Fbeta and ffbeta."""
    if quantity in ('Fbeta', 'ffbeta'):
        value = calculated(quantity, grade, d_range, b_range=second_range)
    else:
        value = calculated(quantity, grade, d_range, m_range=second_range)
    return round_by_table(value, GEAR_ROUNDING)


# Printed cells that differ from formula and rounding:
# (quantity, grade, d range, second range) -> printed value, the comment giving
# formula and rounding and the reason. None so far: every printed value at hand
# agrees with the formulas.
PUBLISHED_EXCEPTIONS = {}


def tolerance(quantity, grade, d_range, second_range):
    """The table value in micrometres."""
    key = (quantity, grade, d_range, second_range)
    return PUBLISHED_EXCEPTIONS.get(key, rounded(quantity, grade, d_range, second_range))
