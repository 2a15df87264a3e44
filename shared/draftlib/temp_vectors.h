// Temporary vectors drawn with acedGrDraw (never highlighted): plain and rotated
// vectors, cross markers, a stroke font for the numbers previews show beside the
// cursor, and arcs as chords. Nothing is drawn while the module's preview is throttled
// (the drag previews set the flag while they skip drawing). Colours 0 and 256 draw as 7.
#pragma once

#include "ads/resbuf.h"

void SetPreviewThrottled(int throttled);
int IsPreviewThrottled();

void GrDrawVector(int colour, const ads_point from, const ads_point to);
// Both ends turned about the centre by the angle first (z 0); plain for |angle| <= 1e-5.
void GrDrawRotatedVector(const ads_point from, const ads_point to, int colour, const ads_point centre,
                         double angle);
// The two diagonals of a square 0.6 x size wide centred on the point.
void GrDrawCross(const ads_point point, double size, int colour);
// Digits, ".", "=", "A", "L" and "`" (a degree mark) in the stroke font, from the base
// point along the angle; texts that would read upside down are turned half round.
void GrDrawDigits(const ACHAR* text, const ads_point base, double height, double angle, int colour);
// The counter-clockwise arc from the start to the end angle in 5-degree chords.
void DrawTempArc(int colour, const ads_point centre, double radius, double startAngle, double endAngle);
// The rubber band of a dragged angle, after a full redraw, in colour 3: the line from the
// cursor to the centre, a cross at the centre, the reference line from the centre to the
// right, the arc (a quarter of the line's length) from angle 0 to the cursor's angle and
// "A=" with the angle in degrees beside the cursor. pixels sizes the cross and the text.
void DrawAngleRubberBand(const ads_point cursor, const ads_point centre, int pixels);
