"""Printed values of the gear accuracy tables, written out for the check.

Rows of the printed tables of GB/T 10095.1-2008 and GB/T 10095.2-2008 (the same
numbers as ISO 1328-1:1995 and ISO 1328-2:1997), and of the centre-distance
deviations +-fa of GB/T 10095-1988. The generator never reads this file: it
computes from the formulas, and the check compares the two.

There is no printed copy of the standards in the repository: these are the rows
the developer knows from the printed tables; more rows, and the last rows of each
table, are to be added from a copy when one is at hand.

All values are in micrometres.
"""

# (table, d range, module or face-width range) -> printed values of grades 0..12
# (grades 4..12 for the radial composite tables fi2p2001 and fi2p_x2001).
ROWS_2008 = {
    ('fpt2001', (5, 20), (0.5, 2)): [0.8, 1.2, 1.7, 2.3, 3.3, 4.7, 6.5, 9.5, 13, 19, 26, 37, 53],
    ('fpt2001', (50, 125), (2, 3.5)): [1.0, 1.5, 2.1, 2.9, 4.1, 6.0, 8.5, 12, 17, 23, 33, 47, 66],
    ('Fp2001', (5, 20), (0.5, 2)): [2.0, 2.8, 4.0, 5.5, 8.0, 11, 16, 23, 32, 45, 64, 90, 127],
    ('Fa2001', (5, 20), (0.5, 2)): [0.8, 1.1, 1.6, 2.3, 3.2, 4.6, 6.5, 9.0, 13, 18, 26, 37, 52],
    ('Fb2001', (5, 20), (4, 10)): [1.1, 1.5, 2.2, 3.1, 4.3, 6.0, 8.5, 12, 17, 24, 35, 49, 69],
    ('fipk2001', (5, 20), (0.5, 2)): [2.4, 3.4, 4.8, 7.0, 9.5, 14, 19, 27, 38, 54, 77, 109, 154],
    ('ffa2001', (5, 20), (0.5, 2)): [0.6, 0.9, 1.3, 1.8, 2.5, 3.5, 5.0, 7.0, 10, 14, 20, 28, 40],
    ('fha2001', (5, 20), (0.5, 2)): [0.5, 0.7, 1.0, 1.5, 2.1, 2.9, 4.2, 6.0, 8.5, 12, 17, 24, 33],
    ('ffb_fhb2001', (5, 20), (4, 10)): [0.8, 1.1, 1.5, 2.2, 3.1, 4.4, 6.0, 8.5, 12, 17, 25, 35, 49],
    ('fi2p2001', (5, 20), (0.2, 0.5)): [7.5, 11, 15, 21, 30, 42, 60, 85, 120],
}

# Single printed cells: (table, d range, second range, grade) -> value.
CELLS_2008 = {
    # A gear of d 80 mm and module 3 in grade 7.
    ('fpt2001', (50, 125), (2, 3.5), 7): 12,
    ('Fp2001', (50, 125), (2, 3.5), 7): 38,
    ('Fa2001', (50, 125), (2, 3.5), 7): 16,
    ('Fb2001', (50, 125), (20, 40), 7): 17,
    ('fr2001', (50, 125), (2, 3.5), 7): 30,
}

# +-fa over the centre-distance steps from 6 to 3150 mm, per grade group.
FA_BY_GROUP = {
    (5, 6): [7.5, 9, 10.5, 12.5, 15, 17.5, 20, 23, 26, 28.5, 31.5,
             35, 40, 45, 52.5, 62.5, 75, 87.5, 105],
    (7, 8): [11, 13.5, 16.5, 19.5, 23, 27, 31.5, 36, 40.5, 44.5, 48.5,
             55, 62.5, 70, 82.5, 97.5, 115, 140, 165],
}
