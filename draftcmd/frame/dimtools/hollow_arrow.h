// C:KxJt: a hollow arrow between two picked points, drawn as seven lines along the x axis
// and made one anonymous block turned towards the end point.
#pragma once

int DrawHollowArrow();
