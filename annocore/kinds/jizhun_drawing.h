// What the datum symbol's drawing exposes besides its entry on the entity.
#pragma once

// The width each text of the divided circle (shape 4) may take: 1.9 times the half chord
// at 1.3 text heights from the centre, or the radius when the circle is too small for it.
double JiZhunSplitTextWidth(double diameter, double textHeight);
