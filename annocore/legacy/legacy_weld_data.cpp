// The plain work on the first- and second-format weld entities: strings, layout,
// pictures, grips and transforms.
#include "annocore/legacy/legacy_weld_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "annocore/legacy/weld_axis_row.h"

namespace {

// Turns the packed strings and points of a weld symbol into column widths, a direction code and
// pictures, and changes that data on grip moves and transforms. ParseWeldStrings must run first,
// as LayOutWeldRow measures the parsed texts, and WeldRowPicture then draws from the columns the
// layout leaves. Grip moves and transforms work on the points and the code, and leave the
// direction point to the next layout. Angles are in radians.
constexpr double kPi = std::numbers::pi;

// The angle between two directions, from 0 to pi.
double AngleBetween(double a, double b) {
    // Both angles must lie in [0, 2 pi), as WeldPlaneAngle returns them. 0.1 and 6.2 lie either
    // side of +X: their difference of 6.1 comes back as about 0.18.
    const double d = std::fabs(a - b);
    return d < kPi ? d : 2 * kPi - d;
}

AcGePoint3d FlatMidpoint(const AcGePoint3d& p, const AcGePoint3d& q) {
    return {p.x + (q.x - p.x) / 2, p.y + (q.y - p.y) / 2, 0};
}

}  // namespace

double WeldPlaneAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    if (angle < 0) angle += 2 * kPi;
    // A tiny negative angle plus 2 pi can round to 2 pi itself; returning 0 keeps the result below
    // a full turn.
    return angle >= 2 * kPi ? 0.0 : angle;
}

int WeldDirectionSector(double angle) {
    if (angle <= kPi / 4 || angle > 7 * kPi / 4) return 1;
    if (angle <= 3 * kPi / 4) return 2;
    if (angle <= 5 * kPi / 4) return 3;
    return 4;
}

int WeldLeaderSector(double angle) {
    // At 60 degrees this gives 1 where WeldDirectionSector gives 2, since the upright sectors span
    // only 36 degrees here.
    if (angle < 0.4 * kPi || angle >= 1.6 * kPi) return 1;
    if (angle < 0.6 * kPi) return 2;
    if (angle < 1.4 * kPi) return 3;
    return 4;
}

void AppendWeldSnapPoints(AcDb::OsnapMode mode, const AcGePoint3d& arrow, const AcGePoint3d& joint,
                          const AcGePoint3d& bend, AcGePoint3dArray& snapPoints) {
    if (mode == AcDb::kOsModeEnd) {
        snapPoints.append(arrow);
        snapPoints.append(joint);
    } else if (mode == AcDb::kOsModeMid) {
        snapPoints.append(bend);
    }
}

void ParseWeldStrings(LegacyWeldData& weld) {
    weld.m_aTexts = ParseWeldTexts(weld.m_sTexts);
    weld.m_aMarks = ParseWeldMarks(weld.m_sMarks);
}

void LayOutWeldRow(LegacyWeldData& weld, const WeldTextMeasure& measure) {
    const double h = weld.m_dSymbolHeight;
    const WeldMarks& m = weld.m_aMarks;
    WeldTextWidths& w = weld.m_aTextWidths;
    std::array<double, 7>& column = weld.m_aColumnWidths;
    column.fill(0.0);
    if (weld.m_bWidthsValid) {
        ScanWeldTextWidths(weld.m_sWidths, w);
    } else {
        // Only a non-empty text gets the margin of 0.8 h, so an empty one takes no room.
        for (int k = 0; k < kWeldTextCount; ++k)
            w[k] = weld.m_aTexts[k].empty() ? 0.0 : measure(weld.m_aTexts[k], weld.m_dTextHeight) + 0.8 * h;
        weld.m_sWidths = FormatWeldTextWidths(w);
    }
    const int direction = weld.m_nDirection;
    column[0] = (m[kFieldFlag] || m[kAllAround]) && (direction == 1 || direction == 2) ? 1.3 * h : 0.8 * h;
    if (m[kUpperBracket] || m[kLowerBracket]) column[1] = 1.5 * h;
    // Upper and lower text share a column, so the wider one decides it, and a text whose mark is 0
    // does not count.
    if (m[kUpperLeftText] || m[kLowerLeftText])
        column[2] = std::max(m[kUpperLeftText] ? w[0] : 0.0, m[kLowerLeftText] ? w[1] : 0.0);
    column[3] = 1.5 * h;
    if (m[kUpperRightText] || m[kLowerRightText])
        column[4] = std::max(m[kUpperRightText] ? w[2] : 0.0, m[kLowerRightText] ? w[3] : 0.0);
    if (m[kStaggered]) column[5] = std::max(w[4], w[5]) + 1.6 * h;
    if (m[kTail]) column[6] = w[6];
    // A row with no marks beyond its symbols gets a longer lead: at h 5 column 0 becomes 15.
    bool bare = true;
    for (int k = kFieldFlag; k <= kTail; ++k)
        if (k != kUpperSymbol && k != kLowerSymbol && m[k] != 0) bare = false;
    if (bare) column[0] = 3 * h;

    const AcGePoint3d& j = weld.m_ptJoint;
    switch (direction) {
        case 1: weld.m_ptDirection = {j.x + 1.5 * h, j.y, 0}; break;
        case 2: weld.m_ptDirection = {j.x, j.y + 1.5 * h, 0}; break;
        case 3: weld.m_ptDirection = {j.x - 1.5 * h, j.y, 0}; break;
        case 4: weld.m_ptDirection = {j.x, j.y - 1.5 * h, 0}; break;
        default: break;
    }
}

LegacyPicture WeldLeaderPicture(const LegacyWeldData& weld) {
    const auto colour = static_cast<Adesk::Int16>(weld.m_nLeaderColor);
    const AcGePoint3d& tip = weld.m_ptArrow;
    LegacyPicture picture;
    LegacyPrimitive leader;
    leader.colour = colour;
    leader.withNormal = false;
    leader.points = {tip, weld.m_ptBend, weld.m_ptJoint};
    picture.push_back(leader);

    // The barbs leave the tip 0.175 rad, about 10 degrees, either side of the leader's first leg;
    // at h 5 each is 2 long.
    const double theta = WeldPlaneAngle(tip, weld.m_ptBend);
    const double side = 0.4 * weld.m_dSymbolHeight;
    const AcGePoint3d b1(tip.x + side * std::cos(theta + 0.175), tip.y + side * std::sin(theta + 0.175), 0);
    const AcGePoint3d b2(tip.x + side * std::cos(theta - 0.175), tip.y + side * std::sin(theta - 0.175), 0);
    LegacyPrimitive head = leader;
    head.points = {b1, tip, b2};
    if (weld.m_nArrowFill == 1) head.kind = LegacyPrimitive::Kind::FilledTriangle;
    picture.push_back(head);
    return picture;
}

LegacyPicture WeldRowPicture(const LegacyWeldData& weld, double textWidthFactor) {
    WeldAxisRowInput row;
    row.base = weld.m_ptJoint;
    row.normal = weld.m_vNormal;
    row.h = weld.m_dSymbolHeight;
    row.th = weld.m_dTextHeight;
    std::copy_n(weld.m_aColumnWidths.begin(), 6, row.parts.begin());
    row.tailTextWidth = weld.m_aTextWidths[6];
    row.texts = weld.m_aTexts;
    row.marks = weld.m_aMarks;
    const int direction = weld.m_nDirection;
    row.vertical = direction != 1 && direction != 3;
    row.towardPositive = row.vertical ? direction == 2 : direction == 1;
    row.lineColour = row.dashColour = static_cast<Adesk::Int16>(weld.m_nLeaderColor);
    row.symbolColour = static_cast<Adesk::Int16>(weld.m_nLineColor);
    row.textColour = static_cast<Adesk::Int16>(weld.m_nTextColor);
    row.textWidthFactor = textWidthFactor;
    return WeldAxisRowPicture(row);
}

void MoveWeldGrips(LegacyWeldData& weld, const int* indices, int count, const AcGeVector3d& offset) {
    // Flags make an index given twice act once, and let the grips run in the order 0 to 3 whatever
    // order they came in.
    bool marked[4] = {false, false, false, false};
    for (int i = 0; i < count; ++i)
        if (indices[i] >= 0 && indices[i] <= 3) marked[indices[i]] = true;
    if (marked[0]) {
        const AcGePoint3d dropped = weld.m_ptDirection + offset;
        const double a = WeldPlaneAngle(weld.m_ptJoint, dropped);
        const double b = WeldPlaneAngle(weld.m_ptJoint, weld.m_ptDirection);
        // A drag onto a sector boundary beside the row's axis is taken as no decision.
        if (std::fabs(AngleBetween(a, b) - kPi / 4) < 1e-5) return;
        weld.m_nDirection = WeldDirectionSector(a);
    }
    if (marked[1]) {
        const AcGePoint3d joint = weld.m_ptJoint + offset;
        const AcGePoint3d& tip = weld.m_ptArrow;
        // A bend within 0.1 rad, about 6 degrees, of the line from tip to joint counts as a
        // straight leader and is centred anew; a real kink stays put. The test needs the old
        // joint, so m_ptJoint is set after it.
        if (AngleBetween(WeldPlaneAngle(tip, weld.m_ptJoint), WeldPlaneAngle(tip, weld.m_ptBend)) < 0.1)
            weld.m_ptBend = FlatMidpoint(tip, joint);
        weld.m_ptJoint = joint;
        // The row flips when the last leg now points against it: a row going left (3) turns right
        // (1) when the leg lies at 0.2 rad. A leg exactly on a limit changes nothing, and a
        // horizontal row stays horizontal.
        const double c = WeldPlaneAngle(weld.m_ptBend, weld.m_ptJoint);
        int& direction = weld.m_nDirection;
        if (direction == 1 || direction == 3) {
            if (direction == 3 && (c < kPi / 2 || c > 3 * kPi / 2)) direction = 1;
            if (direction == 1 && c > kPi / 2 && c < 3 * kPi / 2) direction = 3;
        } else {
            if (direction == 4 && c > 0 && c < kPi) direction = 2;
            if (direction == 2 && c > kPi && c < 2 * kPi) direction = 4;
        }
    }
    if (marked[2]) {
        AcGePoint3d bend = weld.m_ptBend + offset;
        const AcGePoint3d& tip = weld.m_ptArrow;
        if (AngleBetween(WeldPlaneAngle(tip, weld.m_ptJoint), WeldPlaneAngle(tip, bend)) < 0.15)
            bend = FlatMidpoint(tip, weld.m_ptJoint);
        weld.m_ptBend = bend;
    }
    if (marked[3]) {
        weld.m_ptJoint += offset;
        weld.m_ptBend += offset;
        weld.m_ptArrow += offset;
    }
    weld.m_bWidthsValid = 1;
}

void TransformWeld(LegacyWeldData& weld, const AcGeMatrix3d& transform) {
    // A rotation about Z has the same cosine in both entries and passes with scale 1; a stretch by
    // 2 in X alone fails and leaves the heights and widths as they are.
    if (std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6) {
        const double s = transform.scale();
        // Scanned from the string because a record brings in only the string, and written back
        // because later layouts read it: a width of 3 at scale 2 becomes 6.
        ScanWeldTextWidths(weld.m_sWidths, weld.m_aTextWidths);
        for (double& width : weld.m_aTextWidths) width *= s;
        weld.m_sWidths = FormatWeldTextWidths(weld.m_aTextWidths);
        weld.m_dSymbolHeight *= s;
        weld.m_dTextHeight *= s;
    }
    // A transformed copy serves only to find the new code, measured from the transformed joint: a
    // quarter turn takes a row going right from angle 0 to pi/2, code 2.
    AcGePoint3d direction = weld.m_ptDirection;
    weld.m_ptJoint.transformBy(transform);
    weld.m_ptBend.transformBy(transform);
    weld.m_ptArrow.transformBy(transform);
    direction.transformBy(transform);
    weld.m_vNormal.transformBy(transform);
    weld.m_vNormal.normalize();
    weld.m_nDirection = WeldDirectionSector(WeldPlaneAngle(weld.m_ptJoint, direction));
    weld.m_bWidthsValid = 1;
}

// The arrow tip must be set before this, as both bend and direction derive from it. An earlier
// bend is lost.
void SetWeldJoint(LegacyWeldData& weld, const AcGePoint3d& joint) {
    weld.m_ptJoint = joint;
    weld.m_ptBend = FlatMidpoint(weld.m_ptArrow, joint);
    weld.m_nDirection = WeldLeaderSector(WeldPlaneAngle(weld.m_ptArrow, joint));
}
