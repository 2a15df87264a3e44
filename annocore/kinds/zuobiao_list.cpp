// The coordinate label's property list (24 groups after "EntityName"), its DXF groups
// (the record order; a label read with iAutoUpdate 0 and no fixed text gets its text
// frozen), the setter and getter of its block, its text, its placement points and its
// grips.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/entity/marker_record_fields.h"
#include "annocore/kinds/marker_leader_shelf.h"
#include "annocore/kinds/marker_whole_move.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr const wchar_t* kZuoBiaoKind = L"_ZRV_REG_ZUOBIAO";

using Z = ZuoBiaoParam;
// This is the order of the property list only; the DXF record takes its order from
// kZuoBiaoRecordFields. The keys must keep their spelling, since the grip moves replace single
// list entries by the same names, such as "ptDim".
const ListField<Z> kZuoBiaoListFields[] = {
    RealField(L"dArrowSize", &Z::dArrowSize),   RealField(L"dDrawingScale", &Z::dDrawingScale),
    RealField(L"dLength1", &Z::dLength1),       RealField(L"dLength2", &Z::dLength2),
    RealField(L"dTxtHeight", &Z::dTxtHeight),   IntField(L"iLineColor", &Z::iLineColor),
    IntField(L"iLinType", &Z::iLinType),        IntField(L"iTxtColor", &Z::iTxtColor),
    IntField(L"iType", &Z::iType),              PointField(L"ptDim", &Z::ptDim),
    PointField(L"ptOrg", &Z::ptOrg),            IntField(L"iPrec", &Z::iPrec),
    TextField(L"sTextStyle", &Z::sTextStyle),   PointField(L"ptBase0", &Z::ptBase0),
    PointField(L"ptBase1", &Z::ptBase1),        PointField(L"ptBase2", &Z::ptBase2),
    PointField(L"ptBase3", &Z::ptBase3),        IntField(L"iFaceType", &Z::iFaceType),
    PointField(L"ptFaceStart", &Z::ptFaceStart), PointField(L"ptFaceEnd", &Z::ptFaceEnd),
    PointField(L"ptFaceCenter", &Z::ptFaceCenter), TextField(L"sCustomDim", &Z::sCustomDim),
    PointField(L"ptDimType", &Z::ptDimType),    IntField(L"iAutoUpdate", &Z::iAutoUpdate),
};

// The switch is cut toward zero before the test: 0.9 and -0.5 are off, 1 and -1 are on.
bool AxisOn(double axisSwitch) { return std::trunc(axisSwitch) != 0.0; }

}  // namespace

void CZRVDimEntity::SetZuoBiaoParam(const ZuoBiaoParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteZuoBiaoList); }

void CZRVDimEntity::GetZuoBiaoParam(ZuoBiaoParam& param) const { GetKindBlock(param); }

// ptBase0 is handed over as the entity's position, so position and leader start agree after each
// write.
void CZRVDimEntity::WriteZuoBiaoList() {
    WriteKindList(*this, kZuoBiaoKind, KindBlock<ZuoBiaoParam>().ptBase0, kZuoBiaoListFields, KindBlock<ZuoBiaoParam>());
}

void CZRVDimEntity::ReadZuoBiaoList() { ReadKindList(*this, kZuoBiaoListFields, KindBlock<ZuoBiaoParam>()); }

// A fixed text wins over the coordinates. With no axis switched on the result is empty, and
// DrawZuoBiao then draws the leader and shelf without a text.
CString CZRVDimEntity::GetZuoBiaoText() const {
    const ZuoBiaoParam& p = KindBlock<ZuoBiaoParam>();
    if (!p.sCustomDim.IsEmpty()) return p.sCustomDim;
    CString format;
    // The format is itself formatted: iPrec 2 gives "%.2f", and a negative iPrec gives "%.0f".
    format.Format(L"%%.%df", p.iPrec < 0 ? 0 : p.iPrec);
    const AcGeVector3d difference = p.ptDim - p.ptOrg;
    const double switches[3] = {p.ptDimType.x, p.ptDimType.y, p.ptDimType.z};
    const double values[3] = {difference.x, difference.y, difference.z};
    CString text;
    for (int axis = 0; axis < 3; ++axis) {
        if (!AxisOn(switches[axis])) continue;
        CString value;
        value.Format(format, values[axis]);
        // The comma depends on the text so far and not on the axis number, so switches 0,1,0 give
        // "20.00" with no comma in front.
        if (!text.IsEmpty()) text += L",";
        text += value;
    }
    return text;
}

void CZRVDimEntity::DxfOutZuoBiao(AcDbDxfFiler* filer) const { WriteFields(KindBlock<ZuoBiaoParam>(), kZuoBiaoRecordFields, filer); }

void CZRVDimEntity::DxfInZuoBiao(AcDbDxfFiler* filer) {
    ZuoBiaoParam& p = KindBlock<ZuoBiaoParam>();
    // After a short record the fields already read stay in the block, but no text is frozen, as
    // the values it is made from may be incomplete.
    if (ReadFields(p, kZuoBiaoRecordFields, filer) < kZuoBiaoRecordCount) return;
    if (p.iAutoUpdate == 0 && p.sCustomDim.IsEmpty()) p.sCustomDim = GetZuoBiaoText();
}

// Places the label from two points. ptBase2 goes 2 * 3.5 + 2 * 1 = 9 from the shelf start for
// height 3.5 and margin 1; drawing uses it only for the shelf's direction. ptDim is not touched,
// so the coordinates shown stay the same.
void CZRVDimEntity::SetZuoBiaoPoints(const AcGePoint3d& marked, const AcGePoint3d& shelfStart) {
    ZuoBiaoParam& p = KindBlock<ZuoBiaoParam>();
    ptPosition = marked;
    p.ptBase0 = marked;
    p.ptBase1 = shelfStart;
    p.ptBase2 = ShelfDirectionPoint(marked, shelfStart, 2 * p.dTxtHeight + 2 * p.dLength1);
    GetMidPoint(p.ptBase3, marked, shelfStart);
    ReplaceBasePointProperties(p);
}

void CZRVDimEntity::ZuoBiaoGripPoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<ZuoBiaoParam>(), points); }

// The index follows the order of the base points, ptBase0 to ptBase3; any other index changes
// nothing. Block and property list must change together, so each case also updates the list.
void CZRVDimEntity::MoveZuoBiaoGrip(int index, const AcGeVector3d& offset) {
    ZuoBiaoParam& p = KindBlock<ZuoBiaoParam>();
    switch (index) {
    case 0:
        // The origin stays, so an automatic text follows the move.
        p.ptDim += offset;
        ReplacePointProperty(L"ptDim", p.ptDim);
        MoveMarkerWithFace(*this, p, offset);
        break;
    case 1:
        // The bend returns to the leader's middle and the shelf turns horizontal, so an earlier
        // drag of grip 2 or 3 is lost here.
        SetZuoBiaoPoints(p.ptBase0, p.ptBase1 + offset);
        break;
    case 2:
        p.ptBase2 = DroppedShelfPoint(p.ptBase0, p.ptBase1, p.ptBase2 + offset, p.dTxtHeight, p.dLength1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        break;
    case 3:
        // For height 3.5 a drop less than 1.75 from the straight leader straightens it again.
        p.ptBase3 = DroppedBendPoint(p.ptBase0, p.ptBase1, p.ptBase3 + offset, p.dTxtHeight);
        ReplacePointProperty(L"ptBase3", p.ptBase3);
        break;
    default:
        break;
    }
}

void CZRVDimEntity::ZuoBiaoBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<ZuoBiaoParam>(), points); }
