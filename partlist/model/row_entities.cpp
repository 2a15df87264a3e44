// Row recognition, row blocks, row creation through the annotation module and link ids.
#include "partlist/model/row_entities.h"

#include "ads/lisp_function_table.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_old_records.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/tables/layer_table_record.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "partlist/frame/player_layers.h"
#include "win/case_fold.h"

namespace {

constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// The "EntityName" group names the row kind (without case); read by the walk that finds
// what FindProperty finds, without building the entity's key table.
bool EntityNameIsRow(const CZRVDimEntity* entity) {
    bool found = false;
    const wchar_t* name = TextFoundByWalk(entity, L"EntityName", L"", found);
    return found && winCompareNoCase(name, kRowKind) == 0;
}

}  // namespace

int IsTableRowEntity(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity);
    const bool row = annotation && EntityNameIsRow(annotation);
    entity->close();
    return row ? int{RTNORM} : int{RTERROR};
}

bool RowBlockIsItsRefill(const CZRVDimEntity* row) {
    return AnnotationDisplayDrawChangesNothing(row) || row->TableRowAlreadyHolds(row->TableRowBlock());
}

namespace {

// Whether the entity's layer opens for read and is not locked (an entity on a locked
// layer does not open for write).
bool OnUnlockedLayer(const AcDbEntity* entity) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, entity->layerId(), AcDb::kForRead) != Acad::eOk) return false;
    const bool locked = layer->isLocked();
    layer->close();
    return !locked;
}

}  // namespace

const TableRowParam* RowBlockReadInPlace(const AcDbEntity* entity) {
    const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity);
    if (!annotation || !OnUnlockedLayer(annotation) || !RowBlockIsItsRefill(annotation) ||
        !EntityNameIsRow(annotation))
        return nullptr;
    return &annotation->TableRowBlock();
}

int ReadRowParams(AcDbObjectId id, TableRowParam& block) {
    AcDbEntity* entity = nullptr;
    // A row that holds the block a write open (which draws what the display owes) would
    // give is read without opening it for write, which would file it for undo.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity);
        annotation && OnUnlockedLayer(annotation) && RowBlockIsItsRefill(annotation)) {
        const bool row = EntityNameIsRow(annotation);
        if (row) annotation->GetTableRowParam(block);
        entity->close();
        return row ? int{RTNORM} : int{RTERROR};
    }
    entity->close();
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return RTERROR;
    if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity)) {
        const bool row = EntityNameIsRow(annotation);
        if (row) annotation->GetTableRowParam(block);
        entity->close();
        return row ? int{RTNORM} : int{RTERROR};
    }
    const bool reference = AcDbBlockReference::cast(entity) != nullptr;
    entity->close();
    if (!reference) return RTERROR;
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return RTERROR;
    return ReadKindRecord(name, TableRowRecord(), block);
}

AcDbObjectId LastEntityId() {
    ads_name last;
    AcDbObjectId id;
    if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
    return id;
}

AcDbObjectId NewLastEntity(AcDbObjectId before, int (*accepts)(AcDbObjectId)) {
    const AcDbObjectId last = LastEntityId();
    if (last.isNull() || last == before || accepts(last) != RTNORM) return AcDbObjectId();
    return last;
}

int InvokeCreateTableRowEnt(int index, const AcGePoint3d& point, const TableRowParam& p, const CString& handle,
                            AcDbObjectId& row) {
    const double insertion[3] = {point.x, point.y, point.z};
    resbuf* call = acutBuildList(
        RTSTR, L"CreateTableRowEnt", 70, p.iRowType, 70, p.iShow, 1, p.sDesignName.GetString(), 1,
        p.sClassName.GetString(), 70, p.iDoRev, 1, p.sTableName.GetString(), 70, p.iColumns, 40, p.dDrawingScale, 40,
        p.dRowHeight, 40, p.dTextHeight, 40, p.dTextDist, 40, p.dTextOffset, 70, p.iHLineColor, 70, p.iVLineColor, 70,
        p.iBorderColor, 70, p.iTextColor, 1, p.sTextStyle.GetString(), 1, p.sColumnDetail.GetString(), 11, insertion, 5,
        handle.GetString(), 70, index, 70, p.iFlagPos, 70, p.iFlagCell, 70, p.iXLineColor, 1, p.sFlag.GetString(), 0);
    CString layer;
    GetSysVarString(L"CLayer", layer);
    CreateLayerFromPlayerDat(L"明细表层");
    const AcDbObjectId before = LastEntityId();
    resbuf* result = nullptr;
    int status = acedInvoke(call, &result);
    acutRelRb(call);
    SetSysVarString(L"CLayer", layer);
    acutRelRb(result);
    if (status == RTNORM) {
        const AcDbObjectId created = NewLastEntity(before, IsTableRowEntity);
        if (created.isNull()) status = RTERROR;
        else row = created;
    }
    return status;
}

AcDbObjectId GetLinkedObjectIdAt(AcDbObjectId id, int index) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId linked;
    if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity)) {
        const AcDbObjectIdArray links = annotation->GetDoRevLinkIds();
        if (index >= 0 && index < links.length()) linked = links[index];
    }
    entity->close();
    return linked;
}

void ChangeTableRow(AcDbObjectId rowId, const std::function<void(TableRowParam&)>& change) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForRead) != Acad::eOk) return;
    TableRowParam block;
    row->GetTableRowParam(block);
    change(block);
    const bool holds = row->TableRowAlreadyHolds(block);
    row->close();
    if (holds || acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return;
    row->GetTableRowParam(block);  // opening for write may draw the row, which refills it
    change(block);
    row->SetTableRowParam(block);
    row->close();
}

void SetTableRowNumberField(AcDbObjectId rowId, int TableRowParam::*field,
                            const std::function<int(const TableRowParam&)>& value) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForRead) != Acad::eOk) return;
    const TableRowParam& held = row->TableRowBlock();
    const bool holds = held.*field == value(held) && row->TableRowAlreadyHolds(held);
    row->close();
    if (!holds) ChangeTableRow(rowId, [&](TableRowParam& block) { block.*field = value(block); });
}

void SetRowsVisible(const AcDbObjectIdArray& rows, bool visible) {
    const AcDb::Visibility wanted = visible ? AcDb::kVisible : AcDb::kInvisible;
    for (int i = 0; i < rows.length(); ++i) {
        AcDbEntity* row = nullptr;
        // A parts-list row (which has no sub-entities) shown as asked already is left alone.
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool already = CZRVDimEntity::cast(row) && row->visibility() == wanted;
        row->close();
        if (already || acdbOpenObject(row, rows[i], AcDb::kForWrite) != Acad::eOk) continue;
        row->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible, true);
        row->close();
    }
}
