// Plain entities made in one call from points and numbers (lines, circles, arcs,
// solids, texts) on the current layer of the current space. Each returns the host's
// status of acdbEntMake; the caller takes the new entity with acdbEntLast.
#pragma once

#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

int MakeLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour);
int MakeCircle(const AcGePoint3d& centre, double radius, int colour);
int MakeArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, int colour);
// The arc through three points; RTERROR when they give no circle.
int MakeArc3P(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third, int colour);
int MakeSolid(const AcGePoint3d& c1, const AcGePoint3d& c2, const AcGePoint3d& c3, const AcGePoint3d& c4,
              int colour);
// The third corner stands in for the fourth.
int MakeTriangleSolid(const AcGePoint3d& c1, const AcGePoint3d& c2, const AcGePoint3d& c3, int colour);

// Texts: an empty style is the current one (TEXTSTYLE); the width factor is the
// style's own. MakeText makes a left-baseline text.
int MakeText(CString text, const AcGePoint3d& point, double height, double rotation, CString style, int colour);
// A text centred on the point; its rotation follows the direction so that it never
// reads upside down.
int MakeTextEntity(CString text, const AcGePoint3d& point, double height, const AcGeVector3d& direction,
                   CString style, int colour);
// A text justified by a text record's alignment code 0..8 (others as 0).
int MakeAlignedText(CString text, int alignCode, const AcGePoint3d& point, double height,
                    const AcGeVector3d& direction, CString style, int colour);
// The rotation of a text running along the direction: turned half round when it would
// read upside down; along +X it is 2 pi.
double TextRotationFromDirection(AcGeVector3d direction);
