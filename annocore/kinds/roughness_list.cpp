// The roughness symbol's data, both layouts: its property list (the "EntityName" group and
// one group per field), the list's reader (keys matched without case), the block's get
// and set, and its 29 DXF groups after the kind name, where the two gap heights come last.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_fields.h"
#include "annocore/kinds/roughness_record.h"

#include <span>

namespace {

using C = CuCaoDuParam;
constexpr const wchar_t* kCuCaoDuKind = L"_ZRV_REG_CUCAODO";
constexpr const wchar_t* kCuCaoDuV2Kind = L"_ZRV_REG_CUCAODO_V2";

// The fields in DXF order: the head (iShape to dTxtHeight2), the tail (ptBase0 to
// ptFaceCenter) and last the two gap heights. The list holds them in the block's order,
// with the gap heights between the head and the tail.
const ListField<C> kDxfFields[] = {
    IntField(L"iShape", &C::iShape),
    TextField(L"sValue", &C::sValue),
    TextField(L"sValueA1", &C::sValueA1),
    TextField(L"sValueA2", &C::sValueA2),
    TextField(L"sWork", &C::sWork),
    TextField(L"sContent", &C::sContent),
    TextField(L"sPara1", &C::sPara1),
    TextField(L"sPara2", &C::sPara2),
    IntField(L"iCornerCircle", &C::iCornerCircle),
    IntField(L"iWen", &C::iWen),
    IntField(L"iColor", &C::iColor),
    IntField(L"iTxtColor", &C::iTxtColor),
    RealField(L"dHeight1", &C::dHeight1),
    RealField(L"dHeight2", &C::dHeight2),
    RealField(L"dTxtHeight1", &C::dTxtHeight1),
    RealField(L"dTxtHeight2", &C::dTxtHeight2),
    PointField(L"ptBase0", &C::ptBase0),
    PointField(L"ptBase1", &C::ptBase1),
    PointField(L"ptBase2", &C::ptBase2),
    PointField(L"ptBase3", &C::ptBase3),
    RealField(L"dDrawingScale", &C::dDrawingScale),
    TextField(L"sTextStyle", &C::sTextStyle),
    IntField(L"iPageIndex", &C::iPageIndex),
    IntField(L"iFaceType", &C::iFaceType),
    PointField(L"ptFaceStart", &C::ptFaceStart),
    PointField(L"ptFaceEnd", &C::ptFaceEnd),
    PointField(L"ptFaceCenter", &C::ptFaceCenter),
    RealField(L"dTxtHeight3", &C::dTxtHeight3),
    RealField(L"dTxtHeight4", &C::dTxtHeight4),
};
constexpr std::size_t kHeadCount = 16, kGapsAt = 27;
const std::span<const ListField<C>> kAllFields(kDxfFields);
const std::span<const ListField<C>> kHeadFields = kAllFields.first(kHeadCount);
const std::span<const ListField<C>> kTailFields = kAllFields.subspan(kHeadCount, kGapsAt - kHeadCount);
const std::span<const ListField<C>> kGapFields = kAllFields.subspan(kGapsAt);

void WriteList(CZRVDimEntity& entity, const CuCaoDuParam& p, const wchar_t* kindName) {
    entity.BeginKindList(kindName, p.ptBase0);
    for (const auto run : {kHeadFields, kGapFields, kTailFields})
        for (const ListField<C>& field : run) entity.AppendProperty(field.RecordOf(p));
}

// The gap heights start as 1 and 0, so a list without their keys reads them so.
void ReadList(CZRVDimEntity& entity, CuCaoDuParam& p) {
    p.dTxtHeight3 = 1.0;
    p.dTxtHeight4 = 0.0;
    PropertyValueRecord record;
    if (!entity.GetFirstProperty(record)) return;
    while (entity.GetNextProperty(record))
        if (const ListField<C>* field = FindListField(kDxfFields, record.key)) field->Take(record, p);
}

}  // namespace

void CZRVDimEntity::SetCuCaoDuParam(const CuCaoDuParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteCuCaoDuList); }

void CZRVDimEntity::GetCuCaoDuParam(CuCaoDuParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteCuCaoDuList() { WriteList(*this, KindBlock<CuCaoDuParam>(), kCuCaoDuKind); }

void CZRVDimEntity::ReadCuCaoDuList() { ReadList(*this, KindBlock<CuCaoDuParam>()); }

void CZRVDimEntity::DxfOutCuCaoDu(AcDbDxfFiler* filer) const { WriteFields<C>(KindBlock<CuCaoDuParam>(), kDxfFields, filer); }

// The first layout keeps its earlier dTxtHeight4 when the stream lacks it.
void CZRVDimEntity::DxfInCuCaoDu(AcDbDxfFiler* filer) {
    KindBlock<CuCaoDuParam>().dTxtHeight3 = 1.0;
    ReadFields<C>(KindBlock<CuCaoDuParam>(), kDxfFields, filer);
}

void CZRVDimEntity::CuCaoDuBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<CuCaoDuParam>(), points); }

void CZRVDimEntity::CuCaoDuV2BasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<CuCaoDuV2Param>(), points); }

void CZRVDimEntity::SetCuCaoDuV2Param(const CuCaoDuV2Param& param) { SetKindBlock(param, &CZRVDimEntity::WriteCuCaoDuV2List); }

void CZRVDimEntity::GetCuCaoDuV2Param(CuCaoDuV2Param& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteCuCaoDuV2List() { WriteList(*this, KindBlock<CuCaoDuV2Param>(), kCuCaoDuV2Kind); }

// A second-layout list without a usable sWork height takes the value height.
void CZRVDimEntity::ReadCuCaoDuV2List() {
    ReadList(*this, KindBlock<CuCaoDuV2Param>());
    if (KindBlock<CuCaoDuV2Param>().dTxtHeight2 < 1e-6) KindBlock<CuCaoDuV2Param>().dTxtHeight2 = KindBlock<CuCaoDuV2Param>().dTxtHeight1;
}

void CZRVDimEntity::DxfOutCuCaoDuV2(AcDbDxfFiler* filer) const {
    WriteFields<C>(KindBlock<CuCaoDuV2Param>(), kDxfFields, filer);
}

void CZRVDimEntity::DxfInCuCaoDuV2(AcDbDxfFiler* filer) {
    KindBlock<CuCaoDuV2Param>().dTxtHeight3 = 1.0;
    KindBlock<CuCaoDuV2Param>().dTxtHeight4 = 0.0;
    ReadFields<C>(KindBlock<CuCaoDuV2Param>(), kDxfFields, filer);
}

// Both layouts' old record is their DXF sequence. Explodes of earlier releases stopped
// after dTxtHeight3, so the record is whole from there on and dTxtHeight4 is read when
// present.
const KindRecord<CuCaoDuParam>& CuCaoDuRecord() {
    static const KindRecord<CuCaoDuParam> record{kCuCaoDuKind, kAllFields, kRoughnessRequiredFields};
    return record;
}

const KindRecord<CuCaoDuParam>& CuCaoDuV2Record() {
    static const KindRecord<CuCaoDuParam> record{kCuCaoDuV2Kind, kAllFields, kRoughnessRequiredFields};
    return record;
}
