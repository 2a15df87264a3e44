// Geometry drawn by driving the host's own commands, so that it comes out with the
// current layer, colour, linetype and styles as if typed: one acedCommandS run per
// token run, "non" before every point so that a running object snap cannot move it.
// Command results are not examined.
#pragma once

#include "ads/resbuf.h"

void CmdLine(const ads_point start, const ads_point end);
// Counter-clockwise from start about centre to end; nothing when start and centre are
// 0.001 or less apart.
void CmdArc(const ads_point start, const ads_point centre, const ads_point end);
void CmdCircle(const ads_point centre, double radius);
// A filled arrowhead from the tip (width 0) to the point at length and angle (width
// length / 3).
void CmdArrowPline(const ads_point tip, double length, double angle);
// An arrowhead of DIMASZ x DIMSCALE at the tip pointing away from `toward`, and a line
// from the tip to `toward`.
void CmdLeaderArrow(const ads_point tip, const ads_point toward);
// A break line: `count` vertices evenly between start and end, moved left and right by
// the offset in turn, drawn as a polyline and fitted.
void CmdWavyPline(const ads_point start, const ads_point end, int count, double offset);
// A point entity in display mode 3; PDMODE is left at 0.
void CmdMarkPoint(const ads_point point);
// A point entity in display mode 3 at every 3D point of the chain; PDMODE is left at 0.
void MarkPointList(const resbuf* chain);
// Prints "\n<label>=x,y,z." and draws a point there.
void PrintAndMarkPoint(const ads_point point, const ACHAR* label);
// CHPROP colour: 0 BYBLOCK, 256 BYLAYER, else the index.
void ChangeEntityColor(const ads_name entity, int color);
void ChangeSelSetColor(const ads_name selectionSet, int color);

// DIM sub-command `kind` ("hor", "ver", "ali") through p1, p2, p3 with the value as text
// (decimal, 3 places), after "%%c" when diameterFlag is exactly 1.
void CmdDimNumber(double value, const ACHAR* kind, const ads_point p1, const ads_point p2, const ads_point p3,
                  int diameterFlag);
// The same with prefix + value + suffix (null words left out).
void CmdDimText(const ACHAR* prefix, double value, const ACHAR* suffix, const ACHAR* kind, const ads_point p1,
                const ads_point p2, const ads_point p3);
// The same with prefix + "<>" + suffix: the host writes the measured value.
void CmdDimMeasured(const ACHAR* prefix, const ACHAR* suffix, const ACHAR* kind, const ads_point p1,
                    const ads_point p2, const ads_point p3);
// An angular dimension by vertex with the angle in degrees and "%%d".
void CmdDimAngular(double angle, const ads_point vertex, const ads_point first, const ads_point second,
                   const ads_point arcLocation);
// The same with the angle (radians) as degrees, minutes and seconds (precision 4), each
// "d" of the text shown as the degree sign "%%d".
void CmdDimAngleDms(double angle, const ads_point vertex, const ads_point first, const ads_point second,
                    const ads_point arcLocation);
void CmdDimDiameter(const ACHAR* prefix, double value, const ACHAR* suffix, const ads_name entity,
                    const ads_point pick);
void CmdDimRadius(const ACHAR* prefix, double value, const ACHAR* suffix, const ads_name entity,
                  const ads_point pick);
void CmdDimRadiusAt(const ACHAR* prefix, double value, const ACHAR* suffix, const ads_name entity,
                    const ads_point pick, const ads_point textPoint);
