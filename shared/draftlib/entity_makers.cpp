// Making lines, circles, arcs, solids and texts from entity lists.
#include "draftlib/entity_makers.h"

#include <numbers>

#include "db/entlist/entity_lists.h"
#include "draftlib/entity_queries.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_alignment.h"
#include "ge/ads_conversions.h"

namespace {

int makeFrom(resbuf* list) {
    int status = acdbEntMake(list);
    acutRelRb(list);
    return status;
}

CString styleOrCurrent(CString style) {
    if (style.IsEmpty()) GetSysVarString(L"TEXTSTYLE", style);
    return style;
}

}  // namespace

int MakeLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour) {
    return makeFrom(acutBuildList(RTDXF0, L"LINE", 6, L"CONTINUOUS", 62, colour, 10, asDblArray(start), 11,
                                  asDblArray(end), 0));
}

int MakeCircle(const AcGePoint3d& centre, double radius, int colour) {
    return makeFrom(acutBuildList(RTDXF0, L"CIRCLE", 6, L"CONTINUOUS", 62, colour, 10, asDblArray(centre), 40,
                                  radius, 0));
}

int MakeArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, int colour) {
    return makeFrom(acutBuildList(RTDXF0, L"ARC", 6, L"CONTINUOUS", 62, colour, 10, asDblArray(centre), 40, radius,
                                  50, startAngle, 51, endAngle, 0));
}

int MakeArc3P(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third, int colour) {
    AcGePoint3d centre, start, end;
    if (!GetCircleCenter3P(first, second, third, centre, start, end)) return RTERROR;
    return MakeArc(centre, centre.distanceTo(start), GetAngle(centre, start), GetAngle(centre, end), colour);
}

int MakeSolid(const AcGePoint3d& c1, const AcGePoint3d& c2, const AcGePoint3d& c3, const AcGePoint3d& c4,
              int colour) {
    return makeFrom(acutBuildList(RTDXF0, L"SOLID", 10, asDblArray(c1), 11, asDblArray(c2), 12, asDblArray(c3), 13,
                                  asDblArray(c4), 62, colour, 0));
}

int MakeTriangleSolid(const AcGePoint3d& c1, const AcGePoint3d& c2, const AcGePoint3d& c3, int colour) {
    return MakeSolid(c1, c2, c3, c3, colour);
}

int MakeText(CString text, const AcGePoint3d& point, double height, double rotation, CString style, int colour) {
    style = styleOrCurrent(style);
    return makeFrom(acutBuildList(RTDXF0, L"TEXT", 1, text.GetString(), 7, style.GetString(), 40, height, 41,
                                  GetTextStyleWidth(style), 50, rotation, 10, asDblArray(point), 62, colour, 0));
}

double TextRotationFromDirection(AcGeVector3d direction) {
    if (direction.x < -0.01 || (direction.x <= 0.01 && direction.y < 0)) direction.negate();
    return 2 * std::numbers::pi - direction.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
}

int MakeTextEntity(CString text, const AcGePoint3d& point, double height, const AcGeVector3d& direction,
                   CString style, int colour) {
    style = styleOrCurrent(style);
    return makeFrom(acutBuildList(RTDXF0, L"TEXT", 1, text.GetString(), 7, style.GetString(), 40, height, 41,
                                  GetTextStyleWidth(style), 50, TextRotationFromDirection(direction), 51, 0.0, 10,
                                  asDblArray(point), 11, asDblArray(point), 71, 0, 72, 4, 73, 0, 62, colour, 0));
}

int MakeAlignedText(CString text, int alignCode, const AcGePoint3d& point, double height,
                    const AcGeVector3d& direction, CString style, int colour) {
    style = styleOrCurrent(style);
    resbuf* list = acutBuildList(RTDXF0, L"TEXT", 1, text.GetString(), 7, style.GetString(), 40, height, 50,
                                 TextRotationFromDirection(direction), 41, GetTextStyleWidth(style), 51, 0.0, 10,
                                 asDblArray(point), 0);
    if (alignCode != kLeftBaselineCode) {
        TextJustification j;
        if (!JustificationOfCode(alignCode, j)) JustificationOfCode(0, j);
        InsertResbufs(list, acutBuildList(11, asDblArray(point), 71, 0, 72, j.horizontal, 73, j.vertical, 0), -1);
    }
    InsertResbufs(list, acutBuildList(62, colour, 0), -1);
    return makeFrom(list);
}
