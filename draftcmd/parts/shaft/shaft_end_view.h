// The end view of a shaft drawn from its side view: the picked contour lines become
// circles about the view's centre on the axis, visible when larger than every earlier one
// and hidden otherwise, with centre lines; optionally a hole parallel to the axis, whose
// circles, centre line and pitch circle are repeated around the centre as a polar array.
#pragma once

#include <vector>

int ZRVzcst();

// Whether each circle of the pick order is visible: larger than every one before it.
std::vector<bool> VisibleCircles(const std::vector<double>& radii);
