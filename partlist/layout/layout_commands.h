// The two layout entries of the LISP table: ZRV_AutoTableRowLayout lays a frame's
// standard parts list out at the frame's default position for LISP callers, and
// C:ZrvVHMXBFDBJ lets the user re-lay a parts list in segments through the segment
// layout dialog.
#pragma once

// (ZRV_AutoTableRowLayout frame): no value. With one frame in the drawing the entity must
// be that frame; with several the window is the frame of the entity's handle (the origin
// when none). The frame's header inserts are erased, a default-position record with the
// last chosen header drawings written and the standard rows laid out.
int ZRV_AutoTableRowLayout();
int ZrvVHMXBFDBJ();
