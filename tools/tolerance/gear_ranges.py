"""Key ranges of the gear accuracy tables (GB/T 10095.1-2008 and .2-2008).

The tables give one row per range of the reference diameter d and per range of
a second key: the normal module m, or the face width b. Not every pair is
printed: each diameter range has its own run of consecutive second-key ranges,
given here as (index of the first, index of the last) into the second key's
limits. The first range of each key includes its lower bound (5 <= d <= 20 and
so on); the others are open below and closed above.
"""

D_LIMITS = [5, 20, 50, 125, 280, 560, 1000, 1600, 2500, 4000, 6000, 8000, 10000]
M_LIMITS = [0.5, 2, 3.5, 6, 10, 16, 25, 40, 70]
B_LIMITS = [4, 10, 20, 40, 80, 160, 250, 400, 650, 1000]

# The radial composite tables stop at 1000 mm and have finer module ranges.
RADIAL_D_LIMITS = [5, 20, 50, 125, 280, 560, 1000]
RADIAL_M_LIMITS = [0.2, 0.5, 0.8, 1.0, 1.5, 2.5, 4.0, 6.0, 10]


def _ranges(limits):
    return list(zip(limits[:-1], limits[1:]))


D_RANGES = _ranges(D_LIMITS)
M_RANGES = _ranges(M_LIMITS)
B_RANGES = _ranges(B_LIMITS)
RADIAL_D_RANGES = _ranges(RADIAL_D_LIMITS)
RADIAL_M_RANGES = _ranges(RADIAL_M_LIMITS)

# Module ranges printed per diameter range (0.5-2 ... 40-70).
M_RUNS = [(0, 1), (0, 3), (0, 5), (0, 6), (0, 7), (0, 7),
          (1, 7), (2, 7), (3, 7), (3, 7), (4, 7), (4, 7)]
# Face-width ranges printed per diameter range (4-10 ... 650-1000).
B_RUNS = [(0, 3), (0, 4), (0, 6), (0, 7), (1, 8), (1, 8),
          (2, 8), (2, 8), (3, 8), (4, 8), (4, 8), (4, 8)]
# Module ranges of the radial composite tables (0.2-0.5 ... 6.0-10).
RADIAL_M_RUNS = [(0, 5), (0, 7), (0, 7), (0, 7), (0, 7), (0, 7)]


def _pairs(d_ranges, second_ranges, runs):
    return [(d, second_ranges[i]) for d, (first, last) in zip(d_ranges, runs)
            for i in range(first, last + 1)]


def module_pairs():
    """(d range, m range) of the tables keyed by d and m, in printed order."""
    return _pairs(D_RANGES, M_RANGES, M_RUNS)


def width_pairs():
    """(d range, b range) of the tables keyed by d and b."""
    return _pairs(D_RANGES, B_RANGES, B_RUNS)


def radial_pairs():
    """(d range, m range) of the radial composite tables."""
    return _pairs(RADIAL_D_RANGES, RADIAL_M_RANGES, RADIAL_M_RUNS)
