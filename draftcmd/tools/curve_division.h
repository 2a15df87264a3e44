// c:DIVCRV: chords of a typed length marked off along a picked curve from a given point.
// On a circle the chords go round from the point until the next one would pass it; on
// another curve they march towards the farther end until less than one chord is left;
// a closed curve other than a circle is gone round once.
#pragma once

int DIVCRV();
