// Object snap: acedOsnap finds the snap point of the given modes nearest to a point,
// among the entities within the aperture (APERTURE pixels of the current view, as a box
// around the point). Entities inside block references snap as drawn.
//
// Modes, a comma list in any letter case, each word by its first three letters ("end",
// "ENDpoint", "_mid"): END endpoints, MID midpoints, CEN centres, NOD point entities,
// QUA quadrants, INT intersections of two entities in the aperture, INS insertion points
// (text, block references and their attributes), PER the foot of the perpendicular from
// LASTPOINT, TAN the tangent points from LASTPOINT on circles and arcs, NEA the nearest
// point on the entity, APP intersections of the entities extended, EXT the point on the
// extension of a line beyond its ends under the aperture, PAR the point under the
// aperture on the line through LASTPOINT parallel to a line of the drawing. QUI takes the
// nearest snap of the first entity that has one instead of the nearest over all. NON
// (none) snaps nowhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "base/platform_types.h"
#include "ge/point3d.h"

// Points in user coordinates. RTNORM with the snapped point; RTERROR when nothing snaps
// or the mode text holds an unknown word.
HOST_API int acedOsnap(const ads_point point, const ACHAR* mode, ads_point result);

namespace selection {

enum class SnapMode { End, Mid, Cen, Node, Quad, Int, Ins, Perp, Tan, Near, Quick, App, Ext, Par, None };

// The modes of a mode text; nullopt for an unknown word.
std::optional<std::vector<SnapMode>> parseSnapModes(const std::wstring& text);

// Tangent points on the circle (plan view) from a point outside it; none from inside.
std::vector<AcGePoint3d> tangentPoints(const AcGePoint3d& centre, double radius, const AcGePoint3d& from);
// The foot of point on the infinite line through a and b.
AcGePoint3d footOnLine(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b);

}  // namespace selection
