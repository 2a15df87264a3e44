// The elevation mark's property list (16 groups after "EntityName"), its DXF groups (the
// record order, dDrawingScale last), the setter and getter of its block, its point rule
// (the shelf handle derived from a second point) and its grips.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/entity/marker_record_fields.h"
#include "annocore/kinds/biaogao_rules.h"

namespace {

constexpr const wchar_t* kBiaoGaoKind = L"_ZRV_REG_BIAOGAO";

using B = BiaoGaoParam;
// One table of member pointers serves both WriteBiaoGaoList and ReadBiaoGaoList, so a field added
// here is written and read alike. The DXF functions take their own table, kBiaoGaoRecordFields,
// whose order differs.
const ListField<B> kBiaoGaoListFields[] = {
    RealField(L"dDrawingScale", &B::dDrawingScale), RealField(L"dLengthA", &B::dLengthA),
    RealField(L"dLengthB", &B::dLengthB),           RealField(L"dLengthC", &B::dLengthC),
    RealField(L"dLengthD", &B::dLengthD),           RealField(L"dTxtHeight", &B::dTxtHeight),
    IntField(L"iLineColor", &B::iLineColor),        IntField(L"iTxtColor", &B::iTxtColor),
    IntField(L"iType", &B::iType),                  IntField(L"iShowLine", &B::iShowLine),
    TextField(L"sDim", &B::sDim),                   TextField(L"sTextStyle", &B::sTextStyle),
    PointField(L"ptBase0", &B::ptBase0),            PointField(L"ptBase1", &B::ptBase1),
    PointField(L"ptBase2", &B::ptBase2),            PointField(L"ptBase3", &B::ptBase3),
};

}  // namespace

void CZRVDimEntity::SetBiaoGaoParam(const BiaoGaoParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteBiaoGaoList); }

void CZRVDimEntity::GetBiaoGaoParam(BiaoGaoParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteBiaoGaoList() {
    WriteKindList(*this, kBiaoGaoKind, KindBlock<BiaoGaoParam>().ptBase0, kBiaoGaoListFields, KindBlock<BiaoGaoParam>());
}

void CZRVDimEntity::ReadBiaoGaoList() { ReadKindList(*this, kBiaoGaoListFields, KindBlock<BiaoGaoParam>()); }

void CZRVDimEntity::DxfOutBiaoGao(AcDbDxfFiler* filer) const { WriteFields(KindBlock<BiaoGaoParam>(), kBiaoGaoRecordFields, filer); }

// A record that ends early leaves the remaining fields at their previous values: cut after
// dLengthD, the block keeps its old points and dDrawingScale.
void CZRVDimEntity::DxfInBiaoGao(AcDbDxfFiler* filer) { ReadFields(KindBlock<BiaoGaoParam>(), kBiaoGaoRecordFields, filer); }

// The new apex must be in the block before BiaoGaoShelfHandle runs, because the rule reads ptBase0
// from it. The face line ptBase2 - ptBase3 stays as it is, so only two properties are replaced.
void CZRVDimEntity::SetBiaoGaoPoints(const AcGePoint3d& apex, const AcGePoint3d& second) {
    BiaoGaoParam& p = KindBlock<BiaoGaoParam>();
    ptPosition = apex;
    p.ptBase0 = apex;
    p.ptBase1 = BiaoGaoShelfHandle(p, second);
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
}

// The append order fixes the indices MoveBiaoGaoGrip tests: 0 the apex, 1 the shelf handle.
void CZRVDimEntity::BiaoGaoGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<BiaoGaoParam>().ptBase0);
    points.append(KindBlock<BiaoGaoParam>().ptBase1);
}

// Grip 0 shifts all four points together, which keeps the mark's shape. Grip 1 only proposes a
// second point that the point rule then corrects: with iType 3, apex (0,0), dLengthC 3 and a face
// line along +X, dragging the handle from (0,3) by (0,-10) proposes (0,-7) and stores (0,-3).
// Other indices change nothing.
void CZRVDimEntity::MoveBiaoGaoGrip(int index, const AcGeVector3d& offset) {
    BiaoGaoParam& p = KindBlock<BiaoGaoParam>();
    if (index == 0) {
        ShiftNamedPoints(offset,
                         {{L"ptBase0", &p.ptBase0}, {L"ptBase1", &p.ptBase1}, {L"ptBase2", &p.ptBase2}, {L"ptBase3", &p.ptBase3}});
    } else if (index == 1) {
        SetBiaoGaoPoints(p.ptBase0, p.ptBase1 + offset);
    }
}

void CZRVDimEntity::BiaoGaoBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<BiaoGaoParam>(), points); }
