// The parts-list definition command: the dialog, the rows of its table rebuilt and
// restacked.
#include "partlist/lists/table_definition_command.h"

#include "ads/resbuf.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "ed/host_windows.h"
#include "lispkit/command_environment_kit.h"
#include "partlist/dialogs/table_struct_dialog.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_rebuild.h"
#include "partlist/model/table_row_restack.h"

namespace {

// Shows the table dialog, loads the definition it stored and applies it to the rows of the whole
// drawing that carry the same table name. The rows are first picked out read-only into two
// parallel arrays of ids and positions, then rebuilt one at a time under write access, and last
// restacked from those arrays. A return at one stage leaves the later stages undone.
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// A row of the table: an annotation of the row kind whose table name is the name.
bool FollowsTable(const CZRVDimEntity* entity, const CString& tableName) {
    // The kind is tested first, so an entity of another kind is turned away before its properties
    // are looked up.
    if (!IsAnnotationKind(entity, kRowKind)) return false;
    PropertyValueRecord property;
    return entity->FindProperty(L"sTableName", property) && property.textValue.CompareNoCase(tableName) == 0;
}

// Ends the command environment on whichever return path ZrvVHDYMXB takes; copying is deleted so
// that one begin is matched by one end.
struct EnvironmentScope {
    EnvironmentScope() { BeginLispCommand(); }
    ~EnvironmentScope() { EndLispCommand(); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;
};

}  // namespace

int ZrvVHDYMXB() {
    CString tableName;
    {
        // The block destroys the dialog and then the resource scope before work on the drawing
        // starts; only the table name outlives it.
        PartlistResourceScope resources;
        CDLGTableStruct dialog(CWnd::FromHandle(adsw_acadMainWnd()));
        // A definition that could not be stored leaves every row as it was.
        if (dialog.DoModal() != IDOK || !dialog.m_bStoredInDrawing) return RTNORM;
        tableName = dialog.m_strTableName;
    }
    EnvironmentScope environment;
    CKVDoRevTableDefine define;
    const int loaded = define.Load(tableName);
    if (loaded != RTNORM) return loaded;

    resbuf* filter = acutBuildList(1, kRowKind, 0);
    AcDbObjectIdArray selected;
    const int status = SelectIds(L"X", filter, selected);
    acutRelRb(filter);
    if (status != RTNORM) return status;

    // Filled together: points[i] is the position of ids[i], so an entry must go into both or
    // neither.
    AcDbObjectIdArray ids;
    AcGePoint3dArray points;
    for (int i = 0; i < selected.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, selected[i], AcDb::kForRead) != Acad::eOk) continue;
        if (FollowsTable(row, tableName)) {
            ids.append(selected[i]);
            points.append(row->GetPosition());
        }
        row->close();
    }
    if (ids.length() == 0) return RTNORM;

    for (int i = 0; i < ids.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (FollowsTable(row, tableName)) {
            TableRowParam block;
            // The cells are rebuilt in a local block; the row itself changes only when
            // SetTableRowParam hands the block back.
            row->GetTableRowParam(block);
            RebuildTableRowBlock(block, define);
            row->SetTableRowParam(block);
        }
        row->close();
    }

    // The points were read before the rows were rebuilt, so the stacks are judged by the old
    // layout.
    if (tableName.CompareNoCase(L"分割行") != 0) {
        RestackTableRowsByStack(ids, points, define.dRowHeight);
    }
    return RTNORM;
}
