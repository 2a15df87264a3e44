// The datum symbol's property list (23 groups: the kind name, then its 22 fields in the
// list's own order), its reader and writer, the setter and getter of its block, and its
// 22 DXF groups in their record order (reading stops at the first group that does not fit).
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/kinds/jizhun_record.h"

namespace {

using J = JiZhunParam;

const ListField<J> kJiZhunListFields[] = {
    RealField(L"dDiameter", &J::dDiameter), RealField(L"dDrawScale", &J::dDrawScale),
    RealField(L"dHeight", &J::dHeight), RealField(L"dTxtHeight", &J::dTxtHeight), IntField(L"iArrow", &J::iArrow),
    IntField(L"iColor", &J::iColor), IntField(L"iFaceType", &J::iFaceType), IntField(L"iShape", &J::iShape),
    IntField(L"iTxtColor", &J::iTxtColor), PointField(L"ptBase0", &J::ptBase0), PointField(L"ptBase1", &J::ptBase1),
    PointField(L"ptBase2", &J::ptBase2), PointField(L"ptFaceCenter", &J::ptFaceCenter),
    PointField(L"ptFaceEnd", &J::ptFaceEnd), PointField(L"ptFaceStart", &J::ptFaceStart),
    TextField(L"sSubText", &J::sSubText), TextField(L"sText", &J::sText), TextField(L"sTextStyle", &J::sTextStyle),
    RealField(L"dArrowSize", &J::dArrowSize), RealField(L"dLinOffset", &J::dLinOffset),
    RealField(L"dLinThick", &J::dLinThick), RealField(L"dLinWidth", &J::dLinWidth),
};

const ListField<J> kJiZhunDxfFields[] = {
    IntField(L"iShape", &J::iShape), TextField(L"sText", &J::sText), TextField(L"sSubText", &J::sSubText),
    RealField(L"dHeight", &J::dHeight), RealField(L"dDiameter", &J::dDiameter),
    RealField(L"dTxtHeight", &J::dTxtHeight), IntField(L"iColor", &J::iColor), IntField(L"iTxtColor", &J::iTxtColor),
    PointField(L"ptBase0", &J::ptBase0), PointField(L"ptBase1", &J::ptBase1), RealField(L"dDrawScale", &J::dDrawScale),
    PointField(L"ptBase2", &J::ptBase2), TextField(L"sTextStyle", &J::sTextStyle),
    IntField(L"iFaceType", &J::iFaceType), PointField(L"ptFaceStart", &J::ptFaceStart),
    PointField(L"ptFaceEnd", &J::ptFaceEnd), PointField(L"ptFaceCenter", &J::ptFaceCenter),
    RealField(L"dArrowSize", &J::dArrowSize), RealField(L"dLinOffset", &J::dLinOffset),
    RealField(L"dLinThick", &J::dLinThick), RealField(L"dLinWidth", &J::dLinWidth), IntField(L"iArrow", &J::iArrow),
};

}  // namespace

// The old record is the DXF sequence: its first 11 fields, up to dDrawScale, are required.
const KindRecord<JiZhunParam>& JiZhunRecord() {
    static const KindRecord<JiZhunParam> record{kJiZhunKind, kJiZhunDxfFields, 11};
    return record;
}

void CZRVDimEntity::SetJiZhunParam(const JiZhunParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteJiZhunList); }

void CZRVDimEntity::GetJiZhunParam(JiZhunParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteJiZhunList() {
    assertWriteEnabled();
    WriteKindList(*this, kJiZhunKind, KindBlock<JiZhunParam>().ptBase0, kJiZhunListFields, KindBlock<JiZhunParam>());
}

// Every group is looked up, the first too: a datum list need not start with its kind name.
void CZRVDimEntity::ReadJiZhunList() {
    J& p = KindBlock<JiZhunParam>();
    p.dDrawScale = 1.0;
    PropertyValueRecord record;
    for (int more = GetFirstProperty(record); more; more = GetNextProperty(record))
        if (const ListField<J>* field = FindListField(kJiZhunListFields, record.key)) field->Take(record, p);
}

void CZRVDimEntity::DxfOutJiZhun(AcDbDxfFiler* filer) const { WriteFields(KindBlock<JiZhunParam>(), kJiZhunDxfFields, filer); }

void CZRVDimEntity::DxfInJiZhun(AcDbDxfFiler* filer) { ReadFields(KindBlock<JiZhunParam>(), kJiZhunDxfFields, filer); }
