// The converter of old annotations (old_annotation_converter.h): the kinds in the order
// they are tried, each with its record reader and its block setter.
#include "annocore/entity/old_annotation_converter.h"

#include "annocore/entity/kind_old_records.h"
#include "annocore/entity/marker_old_records.h"
#include "annocore/kinds/callout_records.h"
#include "annocore/kinds/hanjie_record.h"
#include "annocore/kinds/jizhun_record.h"
#include "annocore/kinds/roughness_record.h"
#include "annocore/kinds/xingweigongcha_record.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"

namespace {

using KindConversion = bool (*)(const ads_name old, CZRVDimEntity& entity);

template <class Block, int (*Read)(const ads_name, Block&), void (CZRVDimEntity::*Set)(const Block&)>
bool ConvertKind(const ads_name old, CZRVDimEntity& entity) {
    Block block;
    if (Read(old, block) != RTNORM) return false;
    (entity.*Set)(block);
    return true;
}

// The parts-list row is never tried.
const KindConversion kKindOrder[] = {
    ConvertKind<CuCaoDuParam, ReadCuCaoDuEntData, &CZRVDimEntity::SetCuCaoDuParam>,
    ConvertKind<CuCaoDuV2Param, ReadCuCaoDuV2EntData, &CZRVDimEntity::SetCuCaoDuV2Param>,
    ConvertKind<XingWeiGongChaParam, ReadXingWeiGongChaEntData, &CZRVDimEntity::SetXingWeiGongChaParam>,
    ConvertKind<JiZhunParam, ReadJiZhunEntData, &CZRVDimEntity::SetJiZhunParam>,
    ConvertKind<HanJieParam, ReadHanJieEntData, &CZRVDimEntity::SetHanJieParam>,
    ConvertKind<DaoJiaoParam, ReadDaoJiaoEntData, &CZRVDimEntity::SetDaoJiaoParam>,
    ConvertKind<FangDaParam, ReadFangDaEntData, &CZRVDimEntity::SetFangDaParam>,
    ConvertKind<XiangShiTuParam, ReadXiangShiTuEntData, &CZRVDimEntity::SetXiangShiTuParam>,
    ConvertKind<ZhuiDuParam, ReadZhuiDuEntData, &CZRVDimEntity::SetZhuiDuParam>,
    ConvertKind<YinXianParam, ReadYinXianEntData, &CZRVDimEntity::SetYinXianParam>,
    ConvertKind<ZhongXinKongParam, ReadZhongXinKongEntData, &CZRVDimEntity::SetZhongXinKongParam>,
    ConvertKind<LuoWenParam, ReadLuoWenEntData, &CZRVDimEntity::SetLuoWenParam>,
    ConvertKind<SuoYinParam, ReadSuoYinEntData, &CZRVDimEntity::SetSuoYinParam>,
    ConvertKind<BiaoGaoParam, ReadBiaoGaoEntData, &CZRVDimEntity::SetBiaoGaoParam>,
    ConvertKind<ZuoBiaoParam, ReadZuoBiaoEntData, &CZRVDimEntity::SetZuoBiaoParam>,
    ConvertKind<DoRevParam, ReadDoRevEntData, &CZRVDimEntity::SetDoRevParam>,
    ConvertKind<AsmMarkParam, ReadAsmMarkEntData, &CZRVDimEntity::SetAsmMarkParam>,
};

bool IsInsert(const ads_name old) {
    resbuf* data = acdbEntGet(old);
    const resbuf* type = FindResbuf(data, 0);
    const bool insert = type && type->resval.rstring && CString(type->resval.rstring).CompareNoCase(L"INSERT") == 0;
    acutRelRb(data);
    return insert;
}

// A block reference's placement into the entity; anything else leaves it as it is.
void TakeReferencePlacement(const ads_name old, CZRVDimEntity& entity) {
    AcDbObjectId id;
    AcDbEntity* opened = nullptr;
    if (acdbGetObjectId(id, old) != Acad::eOk || acdbOpenObject(opened, id, AcDb::kForRead) != Acad::eOk) return;
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(opened))
        entity.SetReferencePlacement(reference->position(), reference->rotation(), reference->scaleFactors());
    opened->close();
}

void EraseOld(const ads_name old) {
    AcDbObjectId id;
    AcDbEntity* opened = nullptr;
    if (acdbGetObjectId(id, old) != Acad::eOk || acdbOpenObject(opened, id, AcDb::kForWrite) != Acad::eOk) return;
    opened->erase();
    opened->close();
}

}  // namespace

void CZRVDimEntity::BeginConversion() {
    assertWriteEnabled();
    sEntityHandle = L"0";
    sEntityName = L"";
}

void CZRVDimEntity::SetReferencePlacement(const AcGePoint3d& position, double rotation, const AcGeScale3d& scale) {
    assertWriteEnabled();
    ptPosition = position;
    dRotation = rotation;
    dScaleX = scale.sx;
    dScaleY = scale.sy;
    dScaleZ = scale.sz;
}

void CZRVDimEntity::SetOldAnnotationHandle(const CString& handle) {
    assertWriteEnabled();
    sEntityHandle = handle;
}

void ConvertOldAnnotation(CZRVDimEntity* entity, CString handle, int erase) {
    entity->BeginConversion();
    ads_name old;
    if (acdbHandEnt(handle, old) != RTNORM) return;
    for (KindConversion convert : kKindOrder) {
        if (!convert(old, *entity)) continue;
        if (erase != 0) EraseOld(old);
        return;
    }
    if (IsInsert(old)) entity->SetOldAnnotationHandle(handle);
    TakeReferencePlacement(old, *entity);
}
