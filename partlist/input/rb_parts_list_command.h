// C:ZrvRBXHMX: the RB parts-list dialog on the balloons of one drawing frame (the frame
// picked by a point when the drawing has several, the whole model space when it has
// none), after zooming to the frame.
#pragma once

int ZrvRBXHMX();
