// Automatic standard rows with material weights.
#include "partlist/model/standard_rows.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_format.h"
#include "draftlib/number_text.h"
#include "partlist/database/db_connection.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/player_layers.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/material/material_rules.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"
#include "partlist/model/table_rows_generation.h"

namespace {

// Weights into item k of the balloon when its detail names a material and a quantity.
void FillWeights(DbConnection& connection, AcDbObjectId balloonId, int k) {
    CKVDoRev balloon;
    // Each early return leaves the balloon as it was; the caller doesn't learn of it and still
    // makes the row, only without weights.
    if (balloon.LoadFromId(balloonId) != RTNORM) return;
    CString name, quantity;
    double count = 0;
    if (balloon.GetDetailValue(k, L"名称", name) != RTNORM || balloon.GetDetailValue(k, L"数量", quantity) != RTNORM ||
        !TextToDouble(quantity, count))
        return;
    // The lookup gets an upper-case X, so 扁钢5x40 is searched as 扁钢5X40. Only this local copy
    // changes: the stored detail keeps its own spelling.
    name.Replace(L"x", L"X");
    double weight = -1;
    if (LookupMaterialWeight(connection, name, quantity, weight) != RTNORM) return;
    CString number, upper, lower, detail, extra;
    int flag = 0;
    if (balloon.GetItem(k, number, flag, upper, lower, detail, extra) != RTNORM) return;
    // SetItem takes the item from these fields, so all the parts just read are handed back and
    // only the detail differs. Leaving one out would put the field's previous content into the
    // item.
    balloon.sItemNumber = number;
    balloon.iItemFlag = flag;
    balloon.sItemUpper = upper;
    balloon.sItemLower = lower;
    balloon.sItemDetail = FillItemWeights(detail, weight, count);
    balloon.sItemExtra = extra;
    ads_name entity;
    if (balloon.SetItem(k) == RTNORM && acdbGetAdsName(entity, balloonId) == Acad::eOk)
        balloon.SaveToEntity(entity, false);
}

}  // namespace

// The total is built from the rounded unit weight, so the two printed figures agree: 1.23456 with
// quantity 2 gives 1.235 and 2.470, not 2.469. Only the empty form including its @@ is matched, so
// an entered weight such as [单重]=9@@ stays, and so does an empty weight that ends the detail
// without @@.
CString FillItemWeights(const CString& detail, double unitWeight, double quantity) {
    CString unit, total, filled = detail;
    unit.Format(L"[单重]=%.3f@@", unitWeight);
    total.Format(L"[总重]=%.3f@@", RoundToDecimals(unitWeight, 3) * quantity);
    filled.Replace(L"[单重]=@@", unit);
    filled.Replace(L"[总重]=@@", total);
    return filled;
}

int LookupMaterialWeight(DbConnection& connection, const CString& name, const CString&, double& weight) {
    // When no rule gives a positive weight, the caller's variable is left unwritten. The quantity
    // has no part in the lookup; FillWeights multiplies by it later.
    const double found = EvaluateMaterialRules(connection, name, RuleWalkEnd::FirstPositiveWeight);
    if (found <= 0) return RTNONE;
    weight = found;
    return RTNORM;
}

int AutoCreateStandardTableRows(const ads_name frame) {
    AcDbObjectIdArray ids;
    AcGePoint3dArray kinds, positions;
    CStringArray classes;
    // Leaves before the database is opened or anything is asked, so a drawing with nothing to
    // build from keeps the queued input.
    if (GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, ids, kinds, positions, classes, 1) == 0)
        return RTNONE;
    const PlayerLayerScope layers;
    DbConnection connection;
    // A database that can't be opened doesn't stop the run: the rows are still made, with the
    // weights left as they are.
    const bool opened = OpenMaterialRuleDatabase(connection, GetSupportFolderPart()) == 0;
    AcDbObjectId frameId;
    const bool framed = acdbGetObjectId(frameId, frame) == Acad::eOk && !frameId.isNull();
    if (!framed) acutPrintf(kNoFrameLayout);
    AcGePoint3d P = AcGePoint3d::kOrigin;  // the midpoint of the two corners
    AcDbObjectIdArray newRows;
    for (int pos = 0; pos < ids.length(); ++pos) {
        // The arrays run in parallel: ids holds the balloon, y equal to 1 selects an item that
        // gets a row here, and z is the item's index in that balloon.
        if (kinds[pos].y != 1) continue;
        const int k = static_cast<int>(kinds[pos].z);
        // The weights must be in the balloon before the row is made from it, or the row's cells
        // would miss them.
        if (opened) FillWeights(connection, ids[pos], k);
        CKVDoRevTableRow record;
        AcDbObjectId row;
        if (CreateTableRowAt(record, ids[pos], k, 1.0, P, row) != RTNORM || row.isNull()) continue;
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, row, AcDb::kForWrite) == Acad::eOk) {
            TableRowParam p;
            entity->GetTableRowParam(p);
            // Counted over the whole list, skipped entries included, so a new row takes its place
            // among those that stood: the second of three items gets 2 even when it is the only
            // row made.
            p.iShow = pos + 1;
            p.sTableName = L"标准";
            entity->SetTableRowParam(p);
            entity->close();
        }
        ids[pos] = row;
        newRows.append(row);
    }
    SetRowsVisible(newRows, true);
    // Only the new rows are laid out: the rows that stood before stay where they are, and
    // balloons never reach the placement, which rewrites the rows it is given.
    if (LayoutRowsInFrame(newRows, frameId, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin) < 0) {
        // The rows are hidden again before they are placed by hand. The message is printed only
        // for a valid frame, because a missing one was reported above.
        SetRowsVisible(newRows, false);
        if (framed) acutPrintf(kFrameWithoutLayout);
        PlaceTableFromLowerRight(newRows);
    }
    if (opened) connection.Close();
    return RTNORM;
}

int ZRV_AutoCreateStandardTableRow() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        return RTNONE;
    }
    if (args->restype != RTENAME) {
        acutPrintf(L"参数类型错误");
        return RTNONE;
    }
    // The result isn't passed on: LISP gets nil whether rows were made or there was nothing to
    // build from.
    AutoCreateStandardTableRows(args->resval.rlname);
    acedRetNil();
    return RTNORM;
}
