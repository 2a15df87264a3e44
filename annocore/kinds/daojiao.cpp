// The chamfer callout's data (kind _ZRV_REG_DAOJIAO): its property list (22 groups after
// "EntityName", grouped by type), its DXF groups (the block's order with the drawing scale
// after the base points) and the block's get and set.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/kinds/callout_records.h"

#include <iterator>

namespace {

constexpr const wchar_t* kDaoJiaoKind = L"_ZRV_REG_DAOJIAO";

using D = DaoJiaoParam;
const ListField<D> kDaoJiaoListFields[] = {
    RealField(L"dArrowSize", &D::dArrowSize),   RealField(L"dDrawingScale", &D::dDrawingScale),
    RealField(L"dLength1", &D::dLength1),       RealField(L"dLength2", &D::dLength2),
    RealField(L"dLength3", &D::dLength3),       RealField(L"dTxtHeight", &D::dTxtHeight),
    IntField(L"iAxis", &D::iAxis),              IntField(L"iLineColor", &D::iLineColor),
    IntField(L"iShape", &D::iShape),            IntField(L"iTextType", &D::iTextType),
    IntField(L"iTxtColor", &D::iTxtColor),      TextField(L"sAngle", &D::sAngle),
    TextField(L"sHead", &D::sHead),             TextField(L"sLength", &D::sLength),
    TextField(L"sTextStyle", &D::sTextStyle),   PointField(L"ptBase0", &D::ptBase0),
    PointField(L"ptBase1", &D::ptBase1),        PointField(L"ptBase2", &D::ptBase2),
    IntField(L"iFaceType", &D::iFaceType),      PointField(L"ptFaceStart", &D::ptFaceStart),
    PointField(L"ptFaceEnd", &D::ptFaceEnd),    PointField(L"ptFaceCenter", &D::ptFaceCenter),
};

const ListField<D> kDaoJiaoDxfFields[] = {
    IntField(L"iTextType", &D::iTextType),     IntField(L"iShape", &D::iShape),
    IntField(L"iAxis", &D::iAxis),             TextField(L"sHead", &D::sHead),
    TextField(L"sAngle", &D::sAngle),          TextField(L"sLength", &D::sLength),
    RealField(L"dTxtHeight", &D::dTxtHeight),  TextField(L"sTextStyle", &D::sTextStyle),
    IntField(L"iTxtColor", &D::iTxtColor),     IntField(L"iLineColor", &D::iLineColor),
    RealField(L"dLength1", &D::dLength1),      RealField(L"dLength2", &D::dLength2),
    RealField(L"dLength3", &D::dLength3),      RealField(L"dArrowSize", &D::dArrowSize),
    PointField(L"ptBase0", &D::ptBase0),       PointField(L"ptBase1", &D::ptBase1),
    PointField(L"ptBase2", &D::ptBase2),       RealField(L"dDrawingScale", &D::dDrawingScale),
    IntField(L"iFaceType", &D::iFaceType),     PointField(L"ptFaceStart", &D::ptFaceStart),
    PointField(L"ptFaceEnd", &D::ptFaceEnd),   PointField(L"ptFaceCenter", &D::ptFaceCenter),
};

}  // namespace

// The old record is the DXF sequence, every field required.
const KindRecord<DaoJiaoParam>& DaoJiaoRecord() {
    static const KindRecord<DaoJiaoParam> record{kDaoJiaoKind, kDaoJiaoDxfFields, std::size(kDaoJiaoDxfFields)};
    return record;
}

void CZRVDimEntity::SetDaoJiaoParam(const DaoJiaoParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteDaoJiaoList); }

void CZRVDimEntity::GetDaoJiaoParam(DaoJiaoParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteDaoJiaoList() {
    assertWriteEnabled();
    WriteKindList(*this, kDaoJiaoKind, KindBlock<DaoJiaoParam>().ptBase0, kDaoJiaoListFields, KindBlock<DaoJiaoParam>());
}

void CZRVDimEntity::ReadDaoJiaoList() { ReadKindList(*this, kDaoJiaoListFields, KindBlock<DaoJiaoParam>()); }

void CZRVDimEntity::DxfOutDaoJiao(AcDbDxfFiler* filer) const { WriteFields(KindBlock<DaoJiaoParam>(), kDaoJiaoDxfFields, filer); }

void CZRVDimEntity::DxfInDaoJiao(AcDbDxfFiler* filer) { ReadFields(KindBlock<DaoJiaoParam>(), kDaoJiaoDxfFields, filer); }
