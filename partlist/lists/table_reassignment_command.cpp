// The table re-assignment command.
#include "partlist/lists/table_reassignment_command.h"

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/host_windows.h"
#include "ed/progress_meter.h"
#include "lispkit/command_environment_kit.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/class_table_dialog.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/class_rows.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloon_renumbering.h"
#include "partlist/model/balloons_rows_in_box.h"
#include "partlist/model/table_define.h"

namespace {

// Gives the rows and balloons of one class another table definition. The command settles the
// frame, class and table and loads the definition before it changes a row or balloon, so its
// refusals leave them as they were. It then collects the candidates and hands them to
// ReassignClassTable, which rebuilds the rows and updates their linked balloons before it turns to
// the balloons left over. The frame layout comes last, as it places the rebuilt rows.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// Only the stored name passes through ListClassName, so className must already be in the listed
// form, "<标准>" for the standard class.
bool IsOfClass(const CString& stored, const CString& className) {
    return ListClassName(stored).CompareNoCase(className) == 0;
}

// The balloon's table becomes the name; with a class given, only a balloon of it.
void SetBalloonTable(AcDbObjectId id, const CString& tableName, const CString* className) {
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, id, AcDb::kForWrite) != Acad::eOk) return;
    if (IsAnnotationKind(balloon, kBalloonKind)) {
        DoRevParam p;
        balloon->GetDoRevParam(p);
        // A null className skips the class test; balloons linked to a matching row are updated
        // this way whatever class they record.
        if (!className || IsOfClass(p.sClassName, *className)) {
            p.sTableName = tableName;
            balloon->SetDoRevParam(p);
        }
    }
    balloon->close();
}

// Searches again after each removal, so duplicates go too; an id that is absent ends the loop at
// once.
void RemoveAll(AcDbObjectIdArray& ids, AcDbObjectId id) {
    for (int at = ids.find(id); at >= 0; at = ids.find(id)) ids.removeAt(at);
}

}  // namespace

// Balloons come by value because linked ones are struck off the list as the rows are done. With
// balloons A, B and C and one matching row linked to B, the row pass updates B regardless of its
// class, and the second pass tests only A and C against className.
int ReassignClassTable(const CString& className, CKVDoRevTableDefine& define, AcDbObjectIdArray balloons,
                       const AcDbObjectIdArray& rows) {
    int rebuilt = 0;
    acedSetStatusBarProgressMeter(L"更新明细表", 0, rows.length());
    for (int i = 0; i < rows.length(); ++i) {
        TableRowParam row;
        AcDbObjectIdArray links;
        CZRVDimEntity* entity = nullptr;
        bool matches = false;
        // Class and links are read and the entity closed before the row is passed on by id. A row
        // that does not open keeps matches false and is skipped.
        if (acdbOpenObject(entity, rows[i], AcDb::kForRead) == Acad::eOk) {
            matches = IsAnnotationKind(entity, kRowKind) && IsOfClass(entity->TableRowBlock().sClassName, className);
            if (matches) links = entity->GetTableRowLinkIds();
            entity->close();
        }
        if (matches) {
            ApplyTableDefineToRow(rows[i], define, L"");
            ++rebuilt;
            for (int b = 0; b < links.length(); ++b) {
                SetBalloonTable(links[b], define.sTableName, nullptr);
                RemoveAll(balloons, links[b]);
            }
        }
        acedSetStatusBarProgressMeterPos(i);
    }
    acedRestoreStatusBar();
    if (!balloons.isEmpty()) {
        acedSetStatusBarProgressMeter(L"更新序号标注", 0, balloons.length());
        for (int i = 0; i < balloons.length(); ++i) {
            SetBalloonTable(balloons[i], define.sTableName, &className);
            acedSetStatusBarProgressMeterPos(i);
        }
        acedRestoreStatusBar();
    }
    return rebuilt;
}

int ZrvVhZDBJG() {
    PartlistResourceScope resources;
    AcGePoint3d minimum, maximum;
    // Stays zero when no frame was picked, which the layout step below relies on.
    ads_name frame = {0, 0};
    const int status =
        PickFrameAtPoint(L"\n当前图中有多个图框，请点取要更换明细表的图框内任意一点:", minimum, maximum, frame);
    if (status != RTNORM) return status;
    CDLGXHClassTable dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_corner1 = minimum;
    dialog.m_corner2 = maximum;
    if (dialog.DoModal() != IDOK) return RTNONE;
    const CString className = dialog.m_className, newTable = dialog.m_newTable;
    if (newTable.CompareNoCase(dialog.m_formerTable) == 0) return RTNONE;
    // A definition that does not load would leave the rows without their cells.
    CKVDoRevTableDefine define;
    if (define.Load(newTable) != RTNORM) {
        acutPrintf(L"\n明细表定义%s读取失败。", newTable.GetString());
        return RTNONE;
    }
    AcDbObjectIdArray balloons, rows;
    const double diagonal = minimum.distanceTo(maximum);
    // Corners that coincide mean there is no box, so the whole drawing is searched. A 420 by 297
    // frame has a diagonal of about 514 and is zoomed to first; a box with a diagonal between 1e-6
    // and 1 is searched without the zoom.
    if (diagonal < 1e-6) {
        CollectAllBalloonsAndRows(balloons, rows);
    } else {
        if (diagonal > 1.0) {
            const ads_point low = {minimum.x, minimum.y, 0}, high = {maximum.x, maximum.y, 0};
            acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"W", RTPOINT, low, RTPOINT, high, RTNONE);
        }
        CollectBalloonsAndRowsInBox(balloons, rows, minimum, maximum);
    }
    // Begin and end are paired by hand here: an early return added between them would have to call
    // EndLispCommand itself.
    BeginLispCommand();
    ReassignClassTable(className, define, balloons, rows);
    const bool framed = frame[0] != 0 || frame[1] != 0;
    if (framed && className.CompareNoCase(kStandardName) == 0) {
        AcDbObjectId frameId;
        acdbGetObjectId(frameId, frame);
        LayoutClassRowsInFrame(className, frameId, minimum, maximum);
    }
    EndLispCommand();
    return RTNORM;
}
