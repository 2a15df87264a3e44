// What the bevel gear and worm wheel sections share: plane constructions relative to the
// gear's base point (x along the gear axis), arcs, the 45° section hatch with its spacing
// question, and the finishing of the drawing as one anonymous block that carries the
// gear's record as extended data and is then turned by the user or left for dimensions.
#pragma once

#include <optional>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/parts/part_points.h"
#include "draftcmd/parts/part_profiles.h"

// The point at the distance from `from` in the direction (radians, counter-clockwise from +x).
PlanePoint Along(const PlanePoint& from, double angle, double distance);
// The mirror image about the gear axis (y = 0).
PlanePoint AcrossAxis(const PlanePoint& p);
// Where the unbounded line through `a` in direction `angleA` meets the one through `b` in
// direction `angleB`; nothing when they are parallel.
std::optional<PlanePoint> LinesMeet(const PlanePoint& a, double angleA, const PlanePoint& b, double angleB);
// Where the line through `a` in the direction meets the vertical line x = `x`.
std::optional<PlanePoint> MeetsVertical(const PlanePoint& a, double angle, double x);

// A counter-clockwise arc from start to end about the centre (CmdArc).
void DrawArcAt(const ads_point base, const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end);

// Thin lines; asks "\n请输入剖面线间距<2>:" (no zero or negative; anything but a number
// gives 2; times the drawing scale) and hatches the region with user-defined single lines
// at the angle (degrees).
void HatchGearSection(const std::vector<EntityName>& region, double angle);

// Everything drawn after `start` becomes one anonymous block at the origin carrying
// `record` under the application (the record is then owned by the block's data and
// `record` is set to null). When `turn` is set the user turns the block about `base`
// after the prompt. The drawn originals are erased. Nothing happens when nothing was drawn.
void FinishGearBlock(const ads_name start, resbuf*& record, const ACHAR* application, const ACHAR* prompt,
                     const ads_point base, bool turn);
