// Text that MIRROR reflects stays readable when MIRRTEXT is 0: the reflected text is
// turned back to read forwards, in the direction nearest to the one it had, and moved so
// that its box lies where the reflected box lies.
#pragma once

#include <vector>

#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcGeMatrix3d;

struct TextBeforeMirror {
    AcDbObjectId id;
    double rotation = 0.0;
    AcGePoint3d boxMiddle;
};

// The texts among ids with their rotations and the middles of their boxes (taken before
// the reflection).
std::vector<TextBeforeMirror> textsToKeepReadable(const std::vector<AcDbObjectId>& ids);
// After the reflection: each text reads forwards with its box's middle at the reflected
// middle. A text that would go past the range of coordinates there (its box reaching
// beyond the range) is not moved; those are returned.
std::vector<AcDbObjectId> makeReadableAgain(const std::vector<TextBeforeMirror>& texts, const AcGeMatrix3d& reflection);
// The rotation of the two readable candidates (r and r + pi) nearest to the original.
double nearestReadableRotation(double reflected, double original);
