// Cutting lines, arcs and circles where they lie inside a closed boundary, with the
// host's BREAK command. A boundary list (CollectBoundary) is three brace groups of text
// items "{" "}" holding the LINE end points in pairs, nothing, and the ARCs as (centre,
// radius, start angle, end angle). A three-list boundary is the form of the intersection
// routines: segment point pairs, (centre, radius) circles, (centre, radius, start, end)
// arcs. Inside tests cast a ray in +x; 1 means outside, 0 inside.
#pragma once

#include "ads/resbuf.h"

// The boundary list of the set's LINEs and ARCs and the box of the LINE end points;
// null when the set cannot be measured.
resbuf* CollectBoundary(const ads_name selectionSet, double& minX, double& maxX, double& minY, double& maxY);
// Points where the segment meets the boundary's lines, then its arcs; null for none.
resbuf* SegmentBoundaryIntersections(const ads_point start, const ads_point end, const resbuf* boundary);
// Points where the segment meets the set's LINEs (within both); null for none.
resbuf* SegmentSelSetIntersections(const ads_point start, const ads_point end, const ads_name selectionSet);
// Points where the LINE meets the set's LINEs away from its own ends; null when none or
// the entity is no LINE.
resbuf* LineInnerIntersections(const ads_name line, const ads_name selectionSet);
int IsOutsideLineSet(const ads_point point, double rayLength, const ads_name selectionSet);
int IsOutsideBoundaryList(const ads_point point, double rayLength, const resbuf* boundary);
// Against a three-list boundary; a crossing at the point itself is not counted.
int IsOutsideBoundary(const ads_point point, double rayLength, const resbuf* lines, const resbuf* circles,
                      const resbuf* arcs);
// Breaks each LINE of the set where it lies inside the boundary made of the boundary
// set's LINEs and ARCs; mode 1 draws each removed stretch again dashed in the DIMCLRD
// colour (the current colour and linetype stay so).
void HideLinesInBoundary(const ads_name lines, const ads_name boundarySet, int mode);
// The same with one break per LINE from its first to its last boundary point.
void BreakLinesInBoundary(const ads_name lines, const ads_name boundarySet, int mode);
// Cuts the set's LINEs, ARCs and CIRCLEs where they lie inside the three-list boundary:
// mode 0 removes, mode 1 removes and appends the removed geometry to the result chains
// (lines as point pairs, arcs and broken circles as centre, radius and angles, whole
// circles as centre and radius), mode 2 removes and draws the removed parts again as new
// entities added to the result set. Current layer, colour and linetype are restored.
void TrimAtBoundary(const ads_name selectionSet, double rayLength, double minX, double maxX, double minY, double maxY,
                    const resbuf* lines, const resbuf* arcs, const resbuf* circles, int mode, resbuf** lineResult,
                    resbuf** arcResult, resbuf** circleResult, const ads_name resultSet);
