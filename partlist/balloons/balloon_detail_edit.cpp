// The row-content dialog on given or picked balloons and rows.
#include "partlist/balloons/balloon_detail_edit.h"

#include "db/entlist/entity_lists.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "lispkit/command_environment_kit.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/lists/parts_list_checks.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/row_entities.h"

namespace {

// Checks that an entity is a balloon or a row, runs the content dialog on it through the
// replaceable Seams().rowInputDialog, and may then rewrite the title block's weight. The LISP
// entry and the pick loop both reach the dialog through EditContents, inside a resource scope and
// a Begin/End command pair.
constexpr const wchar_t* kNotABalloon = L"选择的不是序号标注,请重新选择。";

// The dialog for one entity; false when it is neither a balloon nor a row.
bool EditContents(AcDbObjectId id, bool rb) {
    if (IsBalloonEntity(id) != RTNORM && IsTableRowEntity(id) != RTNORM) {
        acutPrintf(L"%s", kNotABalloon);
        return false;
    }
    RowInputRun run;
    run.rb = rb;
    run.object = id;
    const int answer = Seams().rowInputDialog(run);
    // The dialog hands autoBorder back in the same run object it was given.
    if (!rb && answer == IDOK && run.autoBorder) UpdateTitleBlockTotalWeight(id);
    return true;
}

int EditPickedContents(bool rb) {
    PartlistResourceScope resources;
    BeginLispCommand();
    ads_name picked;
    ads_point point;
    // Enter or a pick that hits nothing ends the loop, while a refused entity just brings the
    // prompt again.
    while (acedEntSel(L"\n请选择要编辑明细内容的序号标注或明细表行<回车退出>:", picked, point) == RTNORM) {
        AcDbObjectId id;
        acdbGetObjectId(id, picked);
        EditContents(id, rb);
    }
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int ZRV_DimEntity_TableRow_Edit() {
    const resbuf* args = acedGetArgs();
    // This return comes before BeginLispCommand, so no EndLispCommand is owed.
    if (!args || args->restype != RTENAME) return RTNORM;
    PartlistResourceScope resources;
    BeginLispCommand();
    AcDbObjectId id;
    acdbGetObjectId(id, args->resval.rlname);
    EditContents(id, false);
    EndLispCommand();
    return RTNORM;
}

int ZrvVhYHSJ() { return EditPickedContents(false); }
int ZrvRBYHSJ() { return EditPickedContents(true); }
