// The index mark's property list (12 groups after "EntityName"), its DXF groups (the
// record order: the block's with dDrawingScale last), the setter and getter of its block, its
// placement point, its grips (centre moves, size handle resizes) and its transform.
#include "annocore/entity/dim_entity.h"

#include <cmath>
#include <iterator>

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/entity/marker_record_fields.h"
#include "ge/matrix3d.h"

namespace {

// Holds the index mark's values in two places, the SuoYinParam block and the entity's property
// list, and carries them between the two and to DXF through field tables. Setting a block runs the
// list writer; ReadSuoYinList goes the other way, from list to block. Placing and grip moves
// change single values, so they write the block and then replace the matching list entries, which
// keeps both copies equal.
constexpr const wchar_t* kSuoYinKind = L"_ZRV_REG_SUOYIN";

using S = SuoYinParam;
// The row order, read left to right, is the order of the list's entries after EntityName. The DXF
// groups follow kSuoYinRecordFields instead, so the two orders are independent.
const ListField<S> kSuoYinListFields[] = {
    RealField(L"dDrawingScale", &S::dDrawingScale), RealField(L"dLength1", &S::dLength1),
    RealField(L"dLengthD", &S::dLengthD),           RealField(L"dTxtHeight", &S::dTxtHeight),
    IntField(L"iLineColor", &S::iLineColor),        IntField(L"iTxtColor", &S::iTxtColor),
    TextField(L"sDim1", &S::sDim1),                 TextField(L"sDim2", &S::sDim2),
    TextField(L"sDim3", &S::sDim3),                 TextField(L"sTextStyle", &S::sTextStyle),
    PointField(L"ptBase0", &S::ptBase0),            PointField(L"ptBase1", &S::ptBase1),
};

}  // namespace

void CZRVDimEntity::SetSuoYinParam(const SuoYinParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteSuoYinList); }

void CZRVDimEntity::GetSuoYinParam(SuoYinParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteSuoYinList() {
    WriteKindList(*this, kSuoYinKind, KindBlock<SuoYinParam>().ptBase0, kSuoYinListFields, KindBlock<SuoYinParam>());
}

void CZRVDimEntity::ReadSuoYinList() { ReadKindList(*this, kSuoYinListFields, KindBlock<SuoYinParam>()); }

void CZRVDimEntity::DxfOutSuoYin(AcDbDxfFiler* filer) const { WriteFields(KindBlock<SuoYinParam>(), kSuoYinRecordFields, filer); }

void CZRVDimEntity::DxfInSuoYin(AcDbDxfFiler* filer) { ReadFields(KindBlock<SuoYinParam>(), kSuoYinRecordFields, filer); }

bool CZRVDimEntity::SuoYinSizesSound() const {
    const SuoYinParam& p = KindBlock<SuoYinParam>();
    // Zero passes. NaN needs the isfinite test, because NaN < 0.0 is false.
    for (double size : {p.dLengthD, p.dTxtHeight, p.dLength1})
        if (!std::isfinite(size) || size < 0.0) return false;
    return true;
}

// Reads dLengthD from the block, so the size must be there first: with dLengthD 10 and the centre
// at (10, 20) the handle lands at (15, 20).
void CZRVDimEntity::SetSuoYinPoints(const AcGePoint3d& centre) {
    SuoYinParam& p = KindBlock<SuoYinParam>();
    ptPosition = centre;
    p.ptBase0 = centre;
    p.ptBase1 = centre + AcGeVector3d(p.dLengthD / 2.0, 0, 0);
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
}

void CZRVDimEntity::SuoYinGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<SuoYinParam>().ptBase0);
    points.append(KindBlock<SuoYinParam>().ptBase1);
}

// The size handle returns to the right end of the diameter wherever it is dropped.
void CZRVDimEntity::MoveSuoYinGrip(int index, const AcGeVector3d& offset) {
    SuoYinParam& p = KindBlock<SuoYinParam>();
    if (index == 0) {
        ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0}, {L"ptBase1", &p.ptBase1}});
    } else if (index == 1) {
        // The distance from the centre to the drop point is the new radius, whatever the
        // direction. Centre (10, 20), handle (15, 20) and offset (-5, 3) give the drop point (10,
        // 23), radius 3, dLengthD 6 and the handle at (13, 20).
        const double radius = p.ptBase0.distanceTo(p.ptBase1 + offset);
        p.ptBase1 = p.ptBase0 + AcGeVector3d(radius, 0, 0);
        p.dLengthD = 2.0 * radius;
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        PropertyValueRecord record;
        // The found record keeps its key and only its number changes; without such an entry the
        // list stays as it is.
        if (FindProperty(L"dLengthD", record)) {
            record.realValue = p.dLengthD;
            ReplaceProperty(record);
        }
    }
}

void CZRVDimEntity::SuoYinBasePoints(AcGePoint3dArray& points) const { SuoYinGripPoints(points); }
