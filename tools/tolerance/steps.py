"""Nominal size steps of the limits-and-fits system.

Standard tolerance grades and most fundamental deviations are constant over the
main steps; the fundamental deviations a..c and r..zc (and A..C, R..ZC) change
over the finer intermediate steps. The table files are written over the fine
steps, so every line covers one fine step.

Above 500 mm the standard tolerance grades have a formula of their own; those
steps, up to 3150 mm, are a separate list that the fit tables do not use.
"""

import math

MAIN_LIMITS = [0, 3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500]
FINE_LIMITS = [0, 3, 6, 10, 14, 18, 24, 30, 40, 50, 65, 80, 100, 120, 140, 160,
               180, 200, 225, 250, 280, 315, 355, 400, 450, 500]

MAIN_STEPS = list(zip(MAIN_LIMITS[:-1], MAIN_LIMITS[1:]))
FINE_STEPS = list(zip(FINE_LIMITS[:-1], FINE_LIMITS[1:]))

LARGE_LIMITS = [500, 630, 800, 1000, 1250, 1600, 2000, 2500, 3150]
LARGE_STEPS = list(zip(LARGE_LIMITS[:-1], LARGE_LIMITS[1:]))


def geometric_mean(step):
    """The size D the formulas use for a step: the geometric mean of its limits
    (the first step, up to 3 mm, is taken as 1 to 3 mm)."""
    low, high = step
    return math.sqrt(max(low, 1) * high)


def main_step_of(fine_step):
    """The main step that holds a fine step."""
    for step in MAIN_STEPS:
        if step[0] <= fine_step[0] and fine_step[1] <= step[1]:
            return step
    raise ValueError(fine_step)


def main_index(step):
    """Index of the main step that holds a (main or fine) step."""
    return MAIN_STEPS.index(main_step_of(step))
