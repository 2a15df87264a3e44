// The centre-hole symbol's property list (22 groups after "EntityName"), its DXF groups
// (the record order, iShowDim2 third), the setter and getter of its block, its placement
// points (the symbol forms keep their axis horizontal or vertical, 2 text heights long)
// and its grips.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/entity/marker_record_fields.h"
#include "annocore/kinds/marker_leader_shelf.h"
#include "annocore/kinds/marker_whole_move.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr const wchar_t* kZhongXinKongKind = L"_ZRV_REG_ZHONGXINKONG";
constexpr int kLeaderForm = 2;
// Points no further apart than this count as one, since they give no direction to work with.
constexpr double kSame = 1e-6;

using K = ZhongXinKongParam;
// One table drives both writing and reading of the list, so a field added here is carried both
// ways. The DXF groups have a table of their own, kZhongXinKongRecordFields, and need the field
// there as well.
const ListField<K> kZhongXinKongListFields[] = {
    RealField(L"dArrowSize", &K::dArrowSize),     RealField(L"dDrawingScale", &K::dDrawingScale),
    RealField(L"dLength1", &K::dLength1),         RealField(L"dLength2", &K::dLength2),
    RealField(L"dLengthD", &K::dLengthD),         RealField(L"dTxtHeight", &K::dTxtHeight),
    IntField(L"iLineColor", &K::iLineColor),      IntField(L"iArrayType", &K::iArrayType),
    IntField(L"iTxtColor", &K::iTxtColor),        IntField(L"iType", &K::iType),
    IntField(L"iShowDim2", &K::iShowDim2),        TextField(L"sDim1", &K::sDim1),
    TextField(L"sDim2", &K::sDim2),               TextField(L"sTextStyle", &K::sTextStyle),
    PointField(L"ptBase0", &K::ptBase0),          PointField(L"ptBase1", &K::ptBase1),
    PointField(L"ptBase2", &K::ptBase2),          PointField(L"ptBase3", &K::ptBase3),
    IntField(L"iFaceType", &K::iFaceType),        PointField(L"ptFaceStart", &K::ptFaceStart),
    PointField(L"ptFaceEnd", &K::ptFaceEnd),      PointField(L"ptFaceCenter", &K::ptFaceCenter),
};

// The axis point of a symbol form: 2 h from f on f's horizontal or vertical, whichever
// lies nearer to s (a tie goes to the vertical); along +X when s is f.
AcGePoint3d AxisPoint(const AcGePoint3d& f, const AcGePoint3d& s, double h) {
    // Must come first: with s on f the foot would be f itself and there would be no direction to
    // follow.
    if (s.distanceTo(f) <= kSame) return f + AcGeVector3d(2 * h, 0, 0);
    AcGeFixedLine horizontal;
    horizontal.InitLine(f, f + AcGeVector3d(10, 0, 0));
    AcGeFixedLine vertical;
    vertical.InitLine(f, f + AcGeVector3d(0, 10, 0));
    AcGePoint3d foot;
    // The strict comparison is what sends a tie to the vertical. With f at the origin and s at (8,
    // 3) the vertical is 8 away and the horizontal 3, so the foot is (8, 0).
    if (vertical.DistanceTo(s) > horizontal.DistanceTo(s)) horizontal.GetClosestPoint(foot, s);
    else vertical.GetClosestPoint(foot, s);
    AcGeVector3d u;
    // Only the foot's direction counts, not its distance: for h = 3.5 that foot gives (7, 0).
    return f + GetUnitVector3d(u, f, foot) * (2 * h);
}

}  // namespace

// The list writer goes along with the block, so that the property list can be kept in step with
// it.
void CZRVDimEntity::SetZhongXinKongParam(const ZhongXinKongParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteZhongXinKongList); }

void CZRVDimEntity::GetZhongXinKongParam(ZhongXinKongParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteZhongXinKongList() {
    WriteKindList(*this, kZhongXinKongKind, KindBlock<ZhongXinKongParam>().ptBase0, kZhongXinKongListFields, KindBlock<ZhongXinKongParam>());
}

void CZRVDimEntity::ReadZhongXinKongList() { ReadKindList(*this, kZhongXinKongListFields, KindBlock<ZhongXinKongParam>()); }

// Out and in share one field table, so the groups are read in the order in which they were
// written.
void CZRVDimEntity::DxfOutZhongXinKong(AcDbDxfFiler* filer) const {
    WriteFields(KindBlock<ZhongXinKongParam>(), kZhongXinKongRecordFields, filer);
}

void CZRVDimEntity::DxfInZhongXinKong(AcDbDxfFiler* filer) {
    ReadFields(KindBlock<ZhongXinKongParam>(), kZhongXinKongRecordFields, filer);
}

// Works out all four base points from two picks. It reads the form, text height and margin from
// the block, so the block must be set first.
void CZRVDimEntity::SetZhongXinKongPoints(const AcGePoint3d& picked, const AcGePoint3d& second) {
    ZhongXinKongParam& p = KindBlock<ZhongXinKongParam>();
    const double h = p.dTxtHeight;
    // Room for a text two heights wide plus both margins: h = 3.5 and dLength1 = 1 give 9.
    const double shelf = 2 * h + 2 * p.dLength1;
    // The entity's position and ptBase0 must stay the same point.
    ptPosition = picked;
    p.ptBase0 = picked;
    if (p.iType == kLeaderForm) {
        p.ptBase1 = second;
        p.ptBase2 = ShelfDirectionPoint(picked, second, shelf);
    } else if (second.distanceTo(picked) > kSame) {
        p.ptBase1 = AxisPoint(picked, second, h);
        // Taken from the second point as picked, not from the snapped ptBase1.
        p.ptBase2 = ShelfDirectionPoint(picked, second, shelf);
    } else {
        p.ptBase1 = AxisPoint(picked, second, h);
        // Both picks coincide and give no direction, so the points are laid out along +X, at 2 h
        // and 4 h from the pick.
        p.ptBase2 = p.ptBase1 + AcGeVector3d(2 * h, 0, 0);
    }
    // The bend follows the second point as given, not the snapped axis point.
    GetMidPoint(p.ptBase3, picked, second);
    // Last, once all four points are final, since it copies them into the property list.
    ReplaceBasePointProperties(p);
}

// The order fixes the indexes MoveZhongXinKongGrip works with. The symbol forms offer two grips,
// as their other two points are derived.
void CZRVDimEntity::ZhongXinKongGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<ZhongXinKongParam>().ptBase0);
    points.append(KindBlock<ZhongXinKongParam>().ptBase1);
    if (KindBlock<ZhongXinKongParam>().iType != kLeaderForm) return;
    points.append(KindBlock<ZhongXinKongParam>().ptBase2);
    points.append(KindBlock<ZhongXinKongParam>().ptBase3);
}

void CZRVDimEntity::MoveZhongXinKongGrip(int index, const AcGeVector3d& offset) {
    ZhongXinKongParam& p = KindBlock<ZhongXinKongParam>();
    switch (index) {
    case 0:
        MoveMarkerWithFace(*this, p, offset);
        break;
    case 1:
        // Runs the whole placement again, so a shelf or bend dragged on its own before is worked
        // out anew. A symbol form snaps again: from the origin with h = 3.5, dragging (7, 0) by
        // (-6, 9) gives (1, 9), which is nearer the vertical, so ptBase1 becomes (0, 7) and
        // ptBase3 (0.5, 4.5). The sum is a temporary, so overwriting ptBase1 does not disturb it.
        SetZhongXinKongPoints(p.ptBase0, p.ptBase1 + offset);
        break;
    case 2:
        // The dropped point is adjusted against the first leg before it is stored. Only this point
        // changes, so only its own property is replaced.
        p.ptBase2 = DroppedShelfPoint(p.ptBase0, p.ptBase1, p.ptBase2 + offset, p.dTxtHeight, p.dLength1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        break;
    case 3:
        p.ptBase3 = DroppedBendPoint(p.ptBase0, p.ptBase1, p.ptBase3 + offset, p.dTxtHeight);
        ReplacePointProperty(L"ptBase3", p.ptBase3);
        break;
    default:
        break;
    }
}

void CZRVDimEntity::ZhongXinKongBasePoints(AcGePoint3dArray& points) const {
    AppendBasePoints(KindBlock<ZhongXinKongParam>(), points);
}
