// Hands the command's frame context to the editor and its results back.
#include "partlist/tables/parts_list_editor_run.h"

#include "ed/host_windows.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/tables/parts_list_common_dialog.h"

namespace {

void Prepare(CDLGXHTableDetail& dialog, const PartsListEditorRun& run) {
    dialog.dScale = run.scale;
    dialog.ptFrameCorner1 = run.windowMin;
    dialog.ptFrameCorner2 = run.windowMax;
    dialog.frameName[0] = run.frame[0];
    dialog.frameName[1] = run.frame[1];
    dialog.SetClassList(run.classNames);
    dialog.entryIds = run.ids;
    dialog.entryInfo = run.kinds;
    dialog.entryPos = run.positions;
}

void ReadBack(const CDLGXHTableDetail& dialog, PartsListEditorRun& run) {
    run.className = dialog.sClassName;
    run.tableName = dialog.sTableName;
    run.rows = dialog.resultRowIds;
    run.layoutChoice = dialog.iResultMode;
    run.listExisted = dialog.iTableExistedResult;
    run.merge = dialog.iUnionClasses;
    run.writeWeight = dialog.iWriteBorderWeight;
    run.totalWeight = dialog.sTotalWeight;
}

}  // namespace

int RunPartsListEditor(PartsListEditorRun& run) {
    CWnd* main = CWnd::FromHandle(adsw_acadMainWnd());
    if (run.common) {
        CDLGXHTableCommon dialog(main);
        Prepare(dialog, run);
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK) ReadBack(dialog, run);
        return answer == IDOK ? IDOK : IDCANCEL;
    }
    CDLGXHTableDetail dialog(main);
    Prepare(dialog, run);
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK) ReadBack(dialog, run);
    return answer == IDOK ? IDOK : IDCANCEL;
}
