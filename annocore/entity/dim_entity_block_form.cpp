// The older, block-reference form of an annotation and the explode that makes it: an
// anonymous block "*U" with its origin at the annotation's position holding what the
// kind's drawing produces as plain entities, inserted at that position by a block
// reference (rotation 0, scale 1) whose extended data is the kind's old record under an
// application named after the kind.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/erase_upkeep.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/entity/marker_old_records.h"
#include "annocore/entity/upkeep_symbols.h"
#include "annocore/kinds/callout_records.h"
#include "annocore/kinds/hanjie_record.h"
#include "annocore/kinds/jizhun_record.h"
#include "annocore/kinds/roughness_record.h"
#include "annocore/kinds/xingweigongcha_record.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"

namespace {

// Registers the application in a database other than the working drawing, so that the
// reference's extended data names a known application wherever it is appended.
void RegisterApplicationIn(AcDbDatabase* database, const wchar_t* name) {
    if (!database || database == acdbHostApplicationServices()->workingDatabase()) return;
    AcDbRegAppTable* table = nullptr;
    if (database->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return;
    if (!table->has(name)) {
        auto* record = new AcDbRegAppTableRecord;
        record->setName(name);
        if (table->add(record) == Acad::eOk) record->close();
        else delete record;
    }
    table->close();
}

}  // namespace

resbuf* CZRVDimEntity::OldRecordXData() const {
    assertReadEnabled();
    if (sEntityName.CompareNoCase(kDoRevKind) == 0) return BuildKindRecordXData(DoRevRecord(), KindBlock<DoRevParam>());
    if (sEntityName.CompareNoCase(kTableRowKind) == 0) return BuildKindRecordXData(TableRowRecord(), KindBlock<TableRowParam>());
    if (sEntityName.CompareNoCase(kYinXianKind) == 0) return BuildKindRecordXData(YinXianRecord(), KindBlock<YinXianParam>());
    if (sEntityName.CompareNoCase(kJiZhunKind) == 0) return BuildKindRecordXData(JiZhunRecord(), KindBlock<JiZhunParam>());
    if (sEntityName.CompareNoCase(kHanJieKind) == 0) return BuildKindRecordXData(HanJieXDataRecord(), KindBlock<HanJieParam>());
    if (sEntityName.CompareNoCase(kXingWeiGongChaKind) == 0) return BuildXingWeiGongChaRecordXData(KindBlock<XingWeiGongChaParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_ZUOBIAO") == 0) return BuildKindRecordXData(ZuoBiaoRecord(), KindBlock<ZuoBiaoParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_ZHONGXINKONG") == 0)
        return BuildKindRecordXData(ZhongXinKongRecord(), KindBlock<ZhongXinKongParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_BIAOGAO") == 0) return BuildKindRecordXData(BiaoGaoRecord(), KindBlock<BiaoGaoParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_SUOYIN") == 0) return BuildKindRecordXData(SuoYinRecord(), KindBlock<SuoYinParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_ASMMARK") == 0)
        return BuildKindRecordXData(AsmMarkBlockFormRecord(), KindBlock<AsmMarkParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_CUCAODO") == 0) return BuildKindRecordXData(CuCaoDuRecord(), KindBlock<CuCaoDuParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_CUCAODO_V2") == 0)
        return BuildKindRecordXData<CuCaoDuParam>(CuCaoDuV2Record(), KindBlock<CuCaoDuV2Param>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_DAOJIAO") == 0) return BuildKindRecordXData(DaoJiaoRecord(), KindBlock<DaoJiaoParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_FANGDA") == 0) return BuildKindRecordXData(FangDaRecord(), KindBlock<FangDaParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0)
        return BuildKindRecordXData(XiangShiTuRecord(), KindBlock<XiangShiTuParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_LUOWEN") == 0) return BuildKindRecordXData(LuoWenRecord(), KindBlock<LuoWenParam>());
    if (sEntityName.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) return BuildKindRecordXData(ZhuiDuRecord(), KindBlock<ZhuiDuParam>());
    return nullptr;
}

AcDbBlockReference* CZRVDimEntity::MakeBlockReference(AcDbDatabase* database) const {
    assertReadEnabled();
    const DimKind* kind = Kind();
    if (kind) RefillBlockForDrawing(*kind);
    resbuf* xdata = kind ? OldRecordXData() : nullptr;
    if (!xdata) return nullptr;

    DimDrawContext context;
    SetUpContext(context, false);
    context.mode = kDrawBlock;
    context.lineWidth = 0.0;
    context.database = database;
    AcDbObjectId blockId;
    if (context.BeginBlock(blockId, L"*U", ptPosition) != Acad::eOk) {
        acutRelRb(xdata);
        return nullptr;
    }
    (this->*kind->draw)(context);
    context.EndBlock();

    auto* reference = new AcDbBlockReference;
    reference->setBlockTableRecord(blockId);
    reference->setPosition(ptPosition);
    // The application goes into the database the block went into, not always into the
    // working drawing.
    if (database == acdbHostApplicationServices()->workingDatabase()) acdbRegApp(sEntityName);
    else RegisterApplicationIn(database, sEntityName);
    reference->setXData(xdata);
    acutRelRb(xdata);
    return reference;
}

AcDbObjectId CZRVDimEntity::AppendBlockReference(AcDbDatabase* database) const {
    AcDbBlockReference* reference = MakeBlockReference(database);
    if (!reference) return AcDbObjectId();
    bool deleted = false;
    if (!AppendToModelSpace(reference, database, deleted)) {
        if (!deleted) delete reference;
        return AcDbObjectId();
    }
    const AcDbObjectId id = reference->objectId();
    reference->close();
    return id;
}

// A kind without a record, or a block that cannot be made, gives no piece and a failure,
// so that the host keeps the annotation instead of erasing it with nothing in its place.
// So does a balloon whose erase would be refused for a locked layer (the layer named):
// its block would be left in the drawing with no reference.
Acad::ErrorStatus CZRVDimEntity::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    if (sEntityName.CompareNoCase(kDoRevKind) == 0 && EraseRefusedForLockedLayer(*this)) return Acad::eOnLockedLayer;
    AcDbBlockReference* reference = MakeBlockReference(acdbHostApplicationServices()->workingDatabase());
    if (!reference) return Acad::eCannotExplodeEntity;
    entitySet.append(reference);
    if (sEntityName.CompareNoCase(kTableRowKind) == 0) SetUpkeepSymbolInteger(kNoUpdateTableRowSymbol, 1);
    return Acad::eOk;
}
