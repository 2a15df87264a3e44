// Taking part numbers off a balloon: one entry with its row link, or every selected
// numbered entry, unlinking rows (a row left without balloons is erased), optionally
// taking the same numbers off the other balloons of the class and closing the numbers
// up. The balloon is erased when no entry remains.
#pragma once

#include "db/db.h"

// Removes entry k and link k; the row of that link loses the balloon and is erased when
// it has none left. 5100 for a balloon, 5000 (nothing done) otherwise.
int RemoveDoRevEntry(AcDbObjectId balloonId, int position);
// Removes the entries numbered above 0 at `position` (negative: all of them). With
// `fromOthers`, the other balloons of the class in the frame lose those numbers too;
// with `renumber`, the freed numbers are closed up in the class. 5100 for a balloon,
// 5000 otherwise.
int RemoveDoRevNumbers(AcDbObjectId balloonId, int position, int fromOthers, int renumber);
