// The thread and hole callout's data (kind _ZRV_REG_LUOWEN): its property list (31 groups
// after "EntityName", grouped by type), its DXF groups (their own order) and the block's
// get and set. The thread fields (dLW_Size .. iLW_IsDist) are only carried.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/kinds/callout_records.h"

#include <iterator>

namespace {

// Names the kind both at the head of the property list and in the old record, so the two cannot
// drift apart.
constexpr const wchar_t* kLuoWenKind = L"_ZRV_REG_LUOWEN";

using LW = LuoWenParam;
// Each entry ties a group name to the member it is copied from and to. Writing and reading the
// list share this table, so a renamed entry no longer matches groups stored under the old name.
// Grip and point moves also look groups up by these names, such as ptBase2 and iArrayType.
const ListField<LW> kLuoWenListFields[] = {
    RealField(L"dArrowSize", &LW::dArrowSize),
    RealField(L"dDrawingScale", &LW::dDrawingScale),
    TextField(L"sTextStyle", &LW::sTextStyle),
    RealField(L"dLength1", &LW::dLength1),
    RealField(L"dLength2", &LW::dLength2),
    RealField(L"dLength3", &LW::dLength3),
    RealField(L"dTxtHeight", &LW::dTxtHeight),
    IntField(L"iLineColor", &LW::iLineColor),
    IntField(L"iTxtColor", &LW::iTxtColor),
    IntField(L"iType", &LW::iType),
    IntField(L"iArrayType", &LW::iArrayType),
    TextField(L"sDim", &LW::sDim),
    TextField(L"sLW_Dist", &LW::sLW_Dist),
    TextField(L"sLW_Style", &LW::sLW_Style),
    TextField(L"sLW_TolOutSideText", &LW::sLW_TolOutSideText),
    TextField(L"sLW_TolInSideText", &LW::sLW_TolInSideText),
    TextField(L"sLW_Length", &LW::sLW_Length),
    IntField(L"iLW_ManualDim", &LW::iLW_ManualDim),
    IntField(L"iLW_TolOutSide", &LW::iLW_TolOutSide),
    IntField(L"iLW_TolInSide", &LW::iLW_TolInSide),
    IntField(L"iLW_IsDist", &LW::iLW_IsDist),
    RealField(L"dLW_Size", &LW::dLW_Size),
    PointField(L"ptBase0", &LW::ptBase0),
    PointField(L"ptBase1", &LW::ptBase1),
    PointField(L"ptBase2", &LW::ptBase2),
    PointField(L"ptBase3", &LW::ptBase3),
    PointField(L"ptBase4", &LW::ptBase4),
    IntField(L"iFaceType", &LW::iFaceType),
    PointField(L"ptFaceStart", &LW::ptFaceStart),
    PointField(L"ptFaceEnd", &LW::ptFaceEnd),
    PointField(L"ptFaceCenter", &LW::ptFaceCenter),
};

// Holds the same 31 members as the list table, in another order: iType comes first here but tenth
// there, and dDrawingScale stands between the points and the face. The order is the layout of the
// stored groups, so moving an entry would put existing values into the wrong members. A new member
// needs an entry in both tables.
const ListField<LW> kLuoWenDxfFields[] = {
    IntField(L"iType", &LW::iType),
    IntField(L"iArrayType", &LW::iArrayType),
    TextField(L"sDim", &LW::sDim),
    RealField(L"dTxtHeight", &LW::dTxtHeight),
    TextField(L"sTextStyle", &LW::sTextStyle),
    IntField(L"iTxtColor", &LW::iTxtColor),
    IntField(L"iLineColor", &LW::iLineColor),
    RealField(L"dLength1", &LW::dLength1),
    RealField(L"dLength2", &LW::dLength2),
    RealField(L"dLength3", &LW::dLength3),
    RealField(L"dArrowSize", &LW::dArrowSize),
    TextField(L"sLW_Dist", &LW::sLW_Dist),
    TextField(L"sLW_Style", &LW::sLW_Style),
    TextField(L"sLW_TolOutSideText", &LW::sLW_TolOutSideText),
    TextField(L"sLW_TolInSideText", &LW::sLW_TolInSideText),
    TextField(L"sLW_Length", &LW::sLW_Length),
    IntField(L"iLW_ManualDim", &LW::iLW_ManualDim),
    IntField(L"iLW_TolOutSide", &LW::iLW_TolOutSide),
    IntField(L"iLW_TolInSide", &LW::iLW_TolInSide),
    IntField(L"iLW_IsDist", &LW::iLW_IsDist),
    RealField(L"dLW_Size", &LW::dLW_Size),
    PointField(L"ptBase0", &LW::ptBase0),
    PointField(L"ptBase1", &LW::ptBase1),
    PointField(L"ptBase2", &LW::ptBase2),
    PointField(L"ptBase3", &LW::ptBase3),
    PointField(L"ptBase4", &LW::ptBase4),
    RealField(L"dDrawingScale", &LW::dDrawingScale),
    IntField(L"iFaceType", &LW::iFaceType),
    PointField(L"ptFaceStart", &LW::ptFaceStart),
    PointField(L"ptFaceEnd", &LW::ptFaceEnd),
    PointField(L"ptFaceCenter", &LW::ptFaceCenter),
};

}  // namespace

// The old record is the DXF sequence, every field required.
const KindRecord<LuoWenParam>& LuoWenRecord() {
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference. The count is taken from the table and follows any change to it.
    static const KindRecord<LuoWenParam> record{kLuoWenKind, kLuoWenDxfFields, std::size(kLuoWenDxfFields)};
    return record;
}

// The list writer is passed along with the block, so the shared setter needs no knowledge of this
// kind's fields.
void CZRVDimEntity::SetLuoWenParam(const LuoWenParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteLuoWenList); }

void CZRVDimEntity::GetLuoWenParam(LuoWenParam& param) const { GetKindBlock(param); }

// ptBase0 is given as the entity's position, in line with SetLuoWenPoints, which puts the anchor
// into both.
void CZRVDimEntity::WriteLuoWenList() {
    WriteKindList(*this, kLuoWenKind, KindBlock<LuoWenParam>().ptBase0, kLuoWenListFields, KindBlock<LuoWenParam>());
}

// The reverse of WriteLuoWenList, filling the block from the list through the same table.
void CZRVDimEntity::ReadLuoWenList() { ReadKindList(*this, kLuoWenListFields, KindBlock<LuoWenParam>()); }

// Output and input run over the same table, so what one writes the other reads back into the same
// members.
void CZRVDimEntity::DxfOutLuoWen(AcDbDxfFiler* filer) const { WriteFields(KindBlock<LuoWenParam>(), kLuoWenDxfFields, filer); }

void CZRVDimEntity::DxfInLuoWen(AcDbDxfFiler* filer) { ReadFields(KindBlock<LuoWenParam>(), kLuoWenDxfFields, filer); }
