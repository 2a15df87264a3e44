// Outlines of the part drawings as paths of straight steps and fillet arcs relative to a
// base point, drawn either as one polyline of width 0 ("._PLINE" with "A" "CE" ... "L"
// for each arc) or as single lines and arcs; and the section hatching: the spacing and
// angle asked, one user-defined "._HATCH" over the boundary polylines, which are then
// erased.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/parts/part_points.h"

// A step of a path to `to`: straight, or an arc (counter-clockwise) about `centre`.
struct PathStep {
    PlanePoint to;
    bool arc = false;
    PlanePoint centre;
};
using ProfilePath = std::vector<PathStep>;  // the first step's `to` is the start
using EntityName = std::array<int64_t, 2>;

// The path as one polyline of width 0, closed with the keyword (none when empty); the
// new polyline's name goes to `made` when given.
void DrawPathPolyline(const ads_point base, const ProfilePath& path, const ACHAR* closeWord, ads_name made = nullptr);
// A path of straight steps as one "._LINE" command through its points (arcs are taken as
// straight steps).
void DrawPathAsLineChain(const ads_point base, const ProfilePath& path);
// The path's steps as single lines and arcs (CmdLine, CmdArc).
void DrawPathSegments(const ads_point base, const ProfilePath& path);
// A straight line between two offsets from the base point (CmdLine).
void DrawLineAt(const ads_point base, const PlanePoint& from, const PlanePoint& to);

// "._MIRROR" of the entities about the line through two offsets from the base point,
// originals kept.
void MirrorEntities(const std::vector<EntityName>& entities, const ads_point base, const PlanePoint& a,
                    const PlanePoint& b);
// The same for everything drawn after the mark.
void MirrorEntitiesAfterAt(const ads_name mark, const ads_point base, const PlanePoint& a, const PlanePoint& b);

// The main entities drawn after the mark, in drawing order.
std::vector<EntityName> EntitiesAfter(const ads_name mark);

// Asks "\n输入剖面线间距<2>:" (no zero or negative; times the drawing scale) and
// "\n输入剖面线角度<45>:" (an empty answer or a cancel keeps the preset), hatches the
// boundaries with the user-defined pattern and (unless told to keep them) erases them.
void HatchSectionBoundaries(const std::vector<EntityName>& boundaries, bool eraseBoundaries = true);
