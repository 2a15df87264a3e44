// The chamfer callout's label and line (daojiao_geometry.h), its placement from an anchor
// and a wanted label point, and its two grips: the anchor moves the whole callout, the
// label slides along its line.
#include "annocore/kinds/daojiao_geometry.h"

#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/number_text.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/turn_direction.h"

namespace {

// The point where the unbounded lines of the two segments meet, if they do.
bool Crossing(const AcGePoint3d& a0, const AcGePoint3d& a1, const AcGePoint3d& b0, const AcGePoint3d& b1,
              AcGePoint3d& out) {
    AcGeFixedLine a, b;
    a.InitLine(a0, a1);
    b.InitLine(b0, b1);
    return a.IntersectWith(b, out, 0) != 0;
}

bool IsLeaderLayout(const DaoJiaoParam& p) { return p.iShape == 0; }

}  // namespace

AcGeVector3d DaoJiaoAxis(const DaoJiaoParam& p) { return p.iAxis == 0 ? AcGeVector3d(1, 0, 0) : AcGeVector3d(0, 1, 0); }

CString DaoJiaoLabelText(const DaoJiaoParam& p) {
    double angle = 0.0;
    const bool square = TextToDouble(p.sAngle, angle) && (std::fabs(angle - 45) < 1e-6 || std::fabs(angle - 90) < 1e-6);
    CString label;
    if (square && p.iTextType == 1) label.Format(L"C%s", static_cast<const wchar_t*>(p.sLength));
    else label.Format(L"%sX%s%%%%D", static_cast<const wchar_t*>(p.sLength), static_cast<const wchar_t*>(p.sAngle));
    return p.sHead + label;
}

DaoJiaoLabel MeasureDaoJiaoLabel(const DaoJiaoParam& p) {
    DaoJiaoLabel label;
    label.text = DaoJiaoLabelText(p);
    label.style = MarkerTextStyle(p.sTextStyle);
    const AcGePoint2d size = GetTextExtentsAnno(label.text, label.style, p.dTxtHeight);
    label.width = size.x;
    label.height = size.y;
    return label;
}

DaoJiaoLine DaoJiaoLabelLine(const DaoJiaoParam& p, const AcGePoint3d& labelPoint, double w) {
    const double d1 = p.dLength1;
    const AcGeVector3d u = DaoJiaoAxis(p);
    DaoJiaoLine line;
    if (IsLeaderLayout(p)) {
        line.start = labelPoint - u * (w + d1);
        line.end = labelPoint + u * (w + d1);
        AcGePoint3d i;
        if (!Crossing(p.ptFaceStart, p.ptFaceEnd, line.start, line.end, i)) return line;
        line.crossesFace = true;
        line.crossing = i;
        AcGeVector3d e;
        if (p.iAxis == 0)
            e = GetSignedArea2x(i, i + AcGeVector3d(0, 10, 0), labelPoint) <= 0 ? AcGeVector3d(1, 0, 0)
                                                                                : AcGeVector3d(-1, 0, 0);
        else
            e = GetSignedArea2x(i, i + AcGeVector3d(10, 0, 0), labelPoint) <= 0 ? AcGeVector3d(0, -1, 0)
                                                                                 : AcGeVector3d(0, 1, 0);
        line.start = i;
        line.end = i + e * (w + 2 * d1);
        return line;
    }
    // Dimension layout: the feet of the face's ends on the line through the label point.
    if (p.iAxis == 0) {
        line.start = labelPoint - AcGeVector3d(w + d1, 0, 0);
        line.end = labelPoint + AcGeVector3d(w + d1, 0, 0);
    } else {
        line.start = labelPoint;
        line.end = labelPoint + AcGeVector3d(0, w, 0);
    }
    const AcGeVector3d across = p.iAxis == 0 ? AcGeVector3d(0, 10, 0) : AcGeVector3d(10, 0, 0);
    const AcGePoint3d s0 = line.start, s1 = line.end;
    AcGePoint3d foot;
    if (Crossing(s0, s1, p.ptFaceStart, p.ptFaceStart + across, foot)) line.start = foot;
    if (Crossing(s0, s1, p.ptFaceEnd, p.ptFaceEnd + across, foot)) line.end = foot;
    return line;
}

AcGePoint3d DaoJiaoLabelPoint(const DaoJiaoParam& p, const DaoJiaoLine& line, const AcGePoint3d& wanted, double w) {
    AcGePoint3d middle;
    GetMidPoint(middle, line.start, line.end);
    if (IsLeaderLayout(p)) return middle;
    AcGeFixedLine s;
    s.InitLine(line.start, line.end);
    const int place = s.ClassifyPoint(wanted);
    if (place == AcGeFixedLine::kOnSegment) return middle;
    AcGeVector3d t;
    GetUnitVector3d(t, line.start, line.end);
    const double outside = s.GetLength() > 3 * p.dArrowSize ? 0.0 : p.dArrowSize;
    const double off = w / 2 + p.dLength1 + outside;
    return place == AcGeFixedLine::kBeyondEnd ? line.end + t * off : line.start - t * off;
}

void CZRVDimEntity::SetDaoJiaoPoints(const AcGePoint3d& anchor, const AcGePoint3d& wanted) {
    DaoJiaoParam& p = KindBlock<DaoJiaoParam>();
    ptPosition = anchor;
    p.ptBase0 = anchor;
    p.ptBase1 = wanted;
    const double w = MeasureDaoJiaoLabel(p).width;
    p.ptBase1 = DaoJiaoLabelPoint(p, DaoJiaoLabelLine(p, wanted, w), wanted, w);
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
    ReplacePointProperty(L"ptBase2", p.ptBase2);
}

void CZRVDimEntity::DaoJiaoGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<DaoJiaoParam>().ptBase0);
    points.append(KindBlock<DaoJiaoParam>().ptBase1);
}

void CZRVDimEntity::DaoJiaoBasePoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<DaoJiaoParam>().ptBase0);
    points.append(KindBlock<DaoJiaoParam>().ptBase1);
    points.append(KindBlock<DaoJiaoParam>().ptBase2);
}

// The face never follows the label grip: the label slides along its line.
void CZRVDimEntity::MoveDaoJiaoGrip(int index, const AcGeVector3d& offset) {
    DaoJiaoParam& p = KindBlock<DaoJiaoParam>();
    if (index == 0) {
        ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0},
                                  {L"ptBase1", &p.ptBase1},
                                  {L"ptBase2", &p.ptBase2},
                                  {L"ptFaceCenter", &p.ptFaceCenter},
                                  {L"ptFaceStart", &p.ptFaceStart},
                                  {L"ptFaceEnd", &p.ptFaceEnd}});
    } else if (index == 1) {
        const AcGePoint3d wanted = p.ptBase1 + offset;
        p.ptBase2 += offset;
        SetDaoJiaoPoints(p.ptBase0, wanted);
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    }
}
