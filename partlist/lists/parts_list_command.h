// C:ZrvVHMXB and its electrical variant C:ZrvVHMXB_ELEC: gather a frame's parts list
// (its rows, or its balloons' items), let the user edit it in the parts-list editor and
// put the resulting rows in place: at the frame's own position, in segments through the
// in-frame layout, or on pages outside the drawing; or build one table of several
// classes.
#pragma once

// RTNORM when the command ran to the end or the editor was cancelled; else the frame
// pick's status.
int ZrvVHMXB();
int ZrvVHMXB_ELEC();
