// Temporary marks drawn on screen with acedGrDraw (no entities; they vanish at the next
// redraw): an X through a point, and circles and arcs as 50 chords.
#pragma once

#include "ads/resbuf.h"

// An X of colour 7 through the point, each stroke reaching 3 percent of VIEWSIZE from
// the point both ways; 1.
int DrawCrossMark(const ads_point point);
// 50 chords from angle 0; with the alternate flag every second chord has colour + 3.
void DrawTempCircle(const ads_point centre, double radius, int color, int alternate);
// 50 chords from the start angle counter-clockwise to the end angle, coloured as above.
void DrawTempArcKit(const ads_point centre, double radius, double startAngle, double endAngle, int color,
                    int alternate);
