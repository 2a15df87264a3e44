// The taper and slope symbol (kind _ZRV_REG_ZHUIXIEDU): its property list (25 groups
// after "EntityName", grouped by type), its DXF groups (the block's order), the block's
// get and set, its points from the leader's start and the knee, and its three grips (the
// start moves the symbol, the knee is placed again, the direction point turns the base
// line, snapped horizontal or vertical within half a text height).
#include "annocore/entity/dim_entity.h"

#include <cmath>
#include <iterator>

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/kinds/callout_records.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

// Used by both the list writer and the record, which have to name the kind alike.
constexpr const wchar_t* kZhuiDuKind = L"_ZRV_REG_ZHUIXIEDU";

using ZD = ZhuiDuParam;
// Ties each property key to its member. The point keys are spelled out again in MoveZhuiDuGrip, so
// a key renamed here has to change there too.
const ListField<ZD> kZhuiDuListFields[] = {
    RealField(L"dArrowSize", &ZD::dArrowSize),     RealField(L"dDrawingScale", &ZD::dDrawingScale),
    RealField(L"dFaceAngle", &ZD::dFaceAngle),     RealField(L"dLength1", &ZD::dLength1),
    RealField(L"dLength2", &ZD::dLength2),         RealField(L"dTxtHeight", &ZD::dTxtHeight),
    IntField(L"iDimAngle", &ZD::iDimAngle),        IntField(L"iDimLine", &ZD::iDimLine),
    IntField(L"iDimLineArrow", &ZD::iDimLineArrow), IntField(L"iLineColor", &ZD::iLineColor),
    IntField(L"iSymColor", &ZD::iSymColor),        IntField(L"iSymType", &ZD::iSymType),
    IntField(L"iTxtColor", &ZD::iTxtColor),        IntField(L"iType", &ZD::iType),
    TextField(L"sDim1", &ZD::sDim1),               TextField(L"sDim2", &ZD::sDim2),
    TextField(L"sTextStyle", &ZD::sTextStyle),     PointField(L"ptBase0", &ZD::ptBase0),
    PointField(L"ptBase1", &ZD::ptBase1),          PointField(L"ptBase2", &ZD::ptBase2),
    PointField(L"ptBase3", &ZD::ptBase3),          IntField(L"iFaceType", &ZD::iFaceType),
    PointField(L"ptFaceStart", &ZD::ptFaceStart),  PointField(L"ptFaceEnd", &ZD::ptFaceEnd),
    PointField(L"ptFaceCenter", &ZD::ptFaceCenter),
};

// Holds the same 25 fields as the list table, but matched by position: reading stops at the first
// group with a wrong code. A field inserted or moved here shifts the ones after it, and
// ZhuiDuRecord reads its records by this table as well.
const ListField<ZD> kZhuiDuDxfFields[] = {
    IntField(L"iType", &ZD::iType),                IntField(L"iSymType", &ZD::iSymType),
    TextField(L"sDim1", &ZD::sDim1),               TextField(L"sDim2", &ZD::sDim2),
    RealField(L"dFaceAngle", &ZD::dFaceAngle),     IntField(L"iDimAngle", &ZD::iDimAngle),
    IntField(L"iDimLine", &ZD::iDimLine),          IntField(L"iDimLineArrow", &ZD::iDimLineArrow),
    RealField(L"dTxtHeight", &ZD::dTxtHeight),     TextField(L"sTextStyle", &ZD::sTextStyle),
    IntField(L"iTxtColor", &ZD::iTxtColor),        IntField(L"iLineColor", &ZD::iLineColor),
    IntField(L"iSymColor", &ZD::iSymColor),        RealField(L"dLength1", &ZD::dLength1),
    RealField(L"dLength2", &ZD::dLength2),         RealField(L"dArrowSize", &ZD::dArrowSize),
    PointField(L"ptBase0", &ZD::ptBase0),          PointField(L"ptBase1", &ZD::ptBase1),
    PointField(L"ptBase2", &ZD::ptBase2),          PointField(L"ptBase3", &ZD::ptBase3),
    RealField(L"dDrawingScale", &ZD::dDrawingScale), IntField(L"iFaceType", &ZD::iFaceType),
    PointField(L"ptFaceStart", &ZD::ptFaceStart),  PointField(L"ptFaceEnd", &ZD::ptFaceEnd),
    PointField(L"ptFaceCenter", &ZD::ptFaceCenter),
};

// Where the direction point lies from the knee: the symbol's length and two gaps.
double BaseLineStep(const ZhuiDuParam& p) { return p.dTxtHeight * 1.732 + 2 * p.dLength1; }

// The base line's horizontal direction point, away from the leader's start.
AcGePoint3d HorizontalDirectionPoint(const ZhuiDuParam& p) {
    // With text height 3.5 and dLength1 1 the step is 3.5 * 1.732 + 2 = 8.062.
    const AcGeVector3d step(BaseLineStep(p), 0, 0);
    // A knee straight above or below the start counts as left, as the comparison is strict: start
    // (0, 0) and knee (0, 10) give (-8.062, 10).
    return p.ptBase1.x > p.ptBase0.x ? p.ptBase1 + step : p.ptBase1 - step;
}

}  // namespace

// The old record is the DXF sequence, every field required.
const KindRecord<ZhuiDuParam>& ZhuiDuRecord() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const KindRecord<ZhuiDuParam> record{kZhuiDuKind, kZhuiDuDxfFields, std::size(kZhuiDuDxfFields)};
    return record;
}

void CZRVDimEntity::SetZhuiDuParam(const ZhuiDuParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteZhuiDuList); }

void CZRVDimEntity::GetZhuiDuParam(ZhuiDuParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteZhuiDuList() {
    assertWriteEnabled();
    // ptBase0 is also passed as the entity's position; the two have to stay equal.
    WriteKindList(*this, kZhuiDuKind, KindBlock<ZhuiDuParam>().ptBase0, kZhuiDuListFields, KindBlock<ZhuiDuParam>());
}

void CZRVDimEntity::ReadZhuiDuList() { ReadKindList(*this, kZhuiDuListFields, KindBlock<ZhuiDuParam>()); }

void CZRVDimEntity::DxfOutZhuiDu(AcDbDxfFiler* filer) const { WriteFields(KindBlock<ZhuiDuParam>(), kZhuiDuDxfFields, filer); }

// Fills the block only; the property list isn't written here. Fields that aren't reached keep
// their earlier values.
void CZRVDimEntity::DxfInZhuiDu(AcDbDxfFiler* filer) { ReadFields(KindBlock<ZhuiDuParam>(), kZhuiDuDxfFields, filer); }

// Lays the symbol out from two points. Text height and dLength1 must already be in the block,
// since the direction point is derived from them; with both zero it would fall on the knee.
void CZRVDimEntity::SetZhuiDuPoints(const AcGePoint3d& start, const AcGePoint3d& knee) {
    ZhuiDuParam& p = KindBlock<ZhuiDuParam>();
    ptPosition = start;
    p.ptBase0 = start;
    p.ptBase1 = knee;
    // Needs ptBase0 and ptBase1 already stored. A base line turned by its grip goes back to
    // horizontal here.
    p.ptBase2 = HorizontalDirectionPoint(p);
    GetMidPoint(p.ptBase3, start, knee);
    // The points were changed in the block directly, so their list entries have to be brought up
    // to date.
    ReplaceBasePointProperties(p);
}

// The order here sets the indices that MoveZhuiDuGrip tests: 0 start, 1 knee, 2 direction. ptBase3
// has no grip.
void CZRVDimEntity::ZhuiDuGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<ZhuiDuParam>().ptBase0);
    points.append(KindBlock<ZhuiDuParam>().ptBase1);
    points.append(KindBlock<ZhuiDuParam>().ptBase2);
}

void CZRVDimEntity::ZhuiDuBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<ZhuiDuParam>(), points); }

void CZRVDimEntity::MoveZhuiDuGrip(int index, const AcGeVector3d& offset) {
    ZhuiDuParam& p = KindBlock<ZhuiDuParam>();
    if (index == 0) {
        ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0},
                                  {L"ptBase1", &p.ptBase1},
                                  {L"ptBase2", &p.ptBase2},
                                  {L"ptBase3", &p.ptBase3},
                                  {L"ptFaceCenter", &p.ptFaceCenter},
                                  {L"ptFaceStart", &p.ptFaceStart},
                                  {L"ptFaceEnd", &p.ptFaceEnd}});
    } else if (index == 1) {
        // The first argument refers to the very field that the call assigns, which is harmless: it
        // receives its own value. The moved knee is a temporary computed beforehand.
        SetZhuiDuPoints(p.ptBase0, p.ptBase1 + offset);
    } else if (index == 2) {
        AcGePoint3d q = p.ptBase2 + offset;
        const double snap = p.dTxtHeight / 2;
        // At most one axis snaps, x first. With height 3.5 the limit is 1.75: a point 1.4 beside
        // the knee and 20 above it turns the line vertical. If both distances are small, only x is
        // set and the line still goes vertical.
        if (std::fabs(q.x - p.ptBase1.x) < snap) q.x = p.ptBase1.x;
        else if (std::fabs(q.y - p.ptBase1.y) < snap) q.y = p.ptBase1.y;
        // Tested after the snap, which can itself bring the point onto the knee. Without a
        // distance there is no direction to normalise.
        if (q.distanceTo(p.ptBase1) >= 1e-6) {
            AcGeVector3d u;
            // Keeps the direction only and puts the point back at the fixed step. The drawn base
            // line takes its length from the texts, not from this distance.
            p.ptBase2 = p.ptBase1 + GetUnitVector3d(u, p.ptBase1, q) * BaseLineStep(p);
        } else {
            p.ptBase2 = HorizontalDirectionPoint(p);
        }
        // Nothing else moved, so a single list entry is enough.
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    }
}
