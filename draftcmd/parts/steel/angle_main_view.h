// The main view of an angle (a view along its length) drawn from the current
// AngleSection: four edges and the thickness line, each named by its psidetype, the top
// or bottom edge "side1" carrying the section data the weight update reads.
#pragma once

#include "ads/resbuf.h"

// Orientation 1 to 4 (1 and 3: side1 along the top edge; 2 and 4: along the bottom edge;
// 1 and 2 show the thickness line hidden); reference edge 1 or 2 (2: the base point is
// the middle of the visible width). The lines are drawn loose; the caller makes them
// into the part reference.
void DrawAngleMainView(const ads_point basePoint, int orientation, int referenceEdge);
// The same view for the visible width w, thickness t and length L with the line style's
// visible flag; side1 carries the channel section data when `channel`, else the angle's.
// A channel seen across its flange is drawn so.
void DrawFlangeMainView(const ads_point basePoint, int orientation, int referenceEdge, double w, double t, double L,
                        int visible, bool channel);
