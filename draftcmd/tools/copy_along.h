// c:CAV: copies of a selection along a direction typed in degrees, in three ways:
// A spacing and number of copies, S number of parts and total length (the copies inside
// the length), D spacing and total length (as many as fit). Each copy is one "_COPY"
// from the origin to the point k x spacing away.
#pragma once

#include <vector>

enum class CopyAlongMode { SpacingAndCount, CountAndLength, SpacingAndLength };

// The distances of the copies from the original; none for a count or spacing not above 0.
std::vector<double> CopyAlongDistances(CopyAlongMode mode, double spacing, int count, double length);

int CAV();
