// The view-direction arrow (kind _ZRV_REG_XIANGSHITU): its property list (12 groups after
// "EntityName"), its DXF groups (the arrow size before the line length), the block's get
// and set, its placement from the tip and a direction point (snapped horizontal or
// vertical within half a text height), its three grips and its drawing: a filled
// arrowhead at the tip, the shaft back to the tail and the letter, always horizontal.
#include "annocore/entity/dim_entity.h"

#include <cmath>
#include <iterator>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/kinds/callout_records.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

constexpr const wchar_t* kXiangShiTuKind = L"_ZRV_REG_XIANGSHITU";
constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleCentre = 0;

using XA = XiangShiTuParam;
const ListField<XA> kXiangShiTuListFields[] = {
    RealField(L"dDrawingScale", &XA::dDrawingScale), RealField(L"dLength1", &XA::dLength1),
    RealField(L"dLineLength", &XA::dLineLength),     RealField(L"dArrowSize", &XA::dArrowSize),
    RealField(L"dTxtHeight", &XA::dTxtHeight),       IntField(L"iLineColor", &XA::iLineColor),
    IntField(L"iTxtColor", &XA::iTxtColor),          TextField(L"sText", &XA::sText),
    TextField(L"sTextStyle", &XA::sTextStyle),       PointField(L"ptBase0", &XA::ptBase0),
    PointField(L"ptBase1", &XA::ptBase1),            PointField(L"ptBase2", &XA::ptBase2),
};

const ListField<XA> kXiangShiTuDxfFields[] = {
    TextField(L"sText", &XA::sText),           RealField(L"dTxtHeight", &XA::dTxtHeight),
    TextField(L"sTextStyle", &XA::sTextStyle), IntField(L"iTxtColor", &XA::iTxtColor),
    IntField(L"iLineColor", &XA::iLineColor),  RealField(L"dLength1", &XA::dLength1),
    RealField(L"dArrowSize", &XA::dArrowSize), RealField(L"dLineLength", &XA::dLineLength),
    PointField(L"ptBase0", &XA::ptBase0),      PointField(L"ptBase1", &XA::ptBase1),
    PointField(L"ptBase2", &XA::ptBase2),      RealField(L"dDrawingScale", &XA::dDrawingScale),
};

}  // namespace

// The old record is the DXF sequence, every field required.
const KindRecord<XiangShiTuParam>& XiangShiTuRecord() {
    static const KindRecord<XiangShiTuParam> record{kXiangShiTuKind, kXiangShiTuDxfFields, std::size(kXiangShiTuDxfFields)};
    return record;
}

void CZRVDimEntity::SetXiangShiTuParam(const XiangShiTuParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteXiangShiTuList); }

void CZRVDimEntity::GetXiangShiTuParam(XiangShiTuParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteXiangShiTuList() {
    assertWriteEnabled();
    WriteKindList(*this, kXiangShiTuKind, KindBlock<XiangShiTuParam>().ptBase0, kXiangShiTuListFields, KindBlock<XiangShiTuParam>());
}

void CZRVDimEntity::ReadXiangShiTuList() { ReadKindList(*this, kXiangShiTuListFields, KindBlock<XiangShiTuParam>()); }

void CZRVDimEntity::DxfOutXiangShiTu(AcDbDxfFiler* filer) const {
    WriteFields(KindBlock<XiangShiTuParam>(), kXiangShiTuDxfFields, filer);
}

// The groups are read back as they were written: the tail and the letter stay where a
// turn, mirror, scale or grip left them.
void CZRVDimEntity::DxfInXiangShiTu(AcDbDxfFiler* filer) { ReadFields(KindBlock<XiangShiTuParam>(), kXiangShiTuDxfFields, filer); }

// A direction point near the tip's row or column snaps onto it, the row first; a snap that
// would bring the point onto the tip is not made, so that a short direction keeps its way.
void CZRVDimEntity::SetXiangShiTuPoints(const AcGePoint3d& tip, const AcGePoint3d& direction) {
    const XiangShiTuParam& p = KindBlock<XiangShiTuParam>();
    AcGeVector3d u;
    if (tip.distanceTo(direction) > 1e-6) {
        AcGePoint3d a = direction;
        if (std::fabs(tip.y - a.y) < p.dTxtHeight / 2.0) a.y = tip.y;
        else if (std::fabs(tip.x - a.x) < p.dTxtHeight / 2.0) a.x = tip.x;
        GetUnitVector3d(u, tip, tip.distanceTo(a) > 1e-6 ? a : direction);
    }
    PlaceXiangShiTu(tip, u);
}

// The tail dLineLength from the tip along u (+X for a zero u), the letter beside the shaft
// or the tail.
void CZRVDimEntity::PlaceXiangShiTu(const AcGePoint3d& tip, const AcGeVector3d& u) {
    XiangShiTuParam& p = KindBlock<XiangShiTuParam>();
    ptPosition = tip;
    p.ptBase0 = tip;
    p.ptBase1 = tip + (u.isZeroLength() ? AcGeVector3d::kXAxis : u) * p.dLineLength;
    if (!p.sText.IsEmpty()) {
        const AcGePoint2d size = GetTextExtentsAnno(p.sText, MarkerTextStyle(p.sTextStyle), p.dTxtHeight);
        AcGeVector3d v;
        GetUnitVector3d(v, p.ptBase0, p.ptBase1);
        AcGePoint3d middle;
        GetMidPoint(middle, p.ptBase1, p.ptBase0 + v * p.dArrowSize);
        const AcGeVector3d beside(p.dLength1 + size.x / 2.0, 0, 0);
        if (std::fabs(p.ptBase0.y - p.ptBase1.y) < 1e-6) p.ptBase2 = middle + AcGeVector3d(0, p.dLength1 + size.y / 2.0, 0);
        else if (std::fabs(p.ptBase0.x - p.ptBase1.x) < 1e-6) p.ptBase2 = middle - beside;
        else if (p.ptBase1.x > p.ptBase0.x) p.ptBase2 = p.ptBase1 + beside;
        else p.ptBase2 = p.ptBase1 - beside;
    }
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
    ReplacePointProperty(L"ptBase2", p.ptBase2);
}

void CZRVDimEntity::XiangShiTuGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<XiangShiTuParam>().ptBase0);
    points.append(KindBlock<XiangShiTuParam>().ptBase1);
    points.append(KindBlock<XiangShiTuParam>().ptBase2);
}

// Grip 0 moves the arrow, grip 1 turns it about the tip, grip 2 moves the letter.
void CZRVDimEntity::MoveXiangShiTuGrip(int index, const AcGeVector3d& offset) {
    XiangShiTuParam& p = KindBlock<XiangShiTuParam>();
    if (index == 0) {
        ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0}, {L"ptBase1", &p.ptBase1}, {L"ptBase2", &p.ptBase2}});
    } else if (index == 1) {
        SetXiangShiTuPoints(p.ptBase0, p.ptBase1 + offset);
    } else if (index == 2) {
        p.ptBase2 += offset;
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    }
}

void CZRVDimEntity::XiangShiTuBasePoints(AcGePoint3dArray& points) const { XiangShiTuGripPoints(points); }

void CZRVDimEntity::DrawXiangShiTu(DimDrawContext& context) const {
    const XiangShiTuParam& p = KindBlock<XiangShiTuParam>();
    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    AcGeVector3d u;
    GetUnitVector3d(u, p.ptBase0, p.ptBase1);
    const AcGeVector3d n(-u.y, u.x, 0.0);
    const double a = p.dArrowSize;
    const AcGePoint3d base = p.ptBase0 + u * a;
    context.DrawSolidTriangle(p.ptBase0, base + n * (a / 6.0), base - n * (a / 6.0));
    if (p.dLineLength > 0.0) context.DrawLine(p.ptBase0, p.ptBase1);

    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = MarkerTextStyle(p.sTextStyle);
    context.textHeight = p.dTxtHeight;
    if (!p.sText.IsEmpty())
        context.DrawText(kMiddleCentre, p.ptBase2, AcGeVector3d(1, 0, 0), p.sText, 0.0, kNoBackground);
}
