// The dialog seams in their built forms.
#include "partlist/dialogs/dialog_seams.h"

#include "mfc/win_styles.h"
#include "partlist/dialogs/add_table_rows_dialog.h"
#include "partlist/dialogs/balloon_place_dialog.h"
#include "partlist/dialogs/class_merge_dialog.h"
#include "partlist/input/row_input_commands.h"
#include "partlist/layout/layout_in_dialog.h"
#include "partlist/layout/layout_out_dialog.h"
#include "partlist/lists/merged_class_table.h"
#include "partlist/tables/parts_list_editor_run.h"

namespace {

PartlistSeams DialogSeams() {
    PartlistSeams seams;
    seams.balloonDialog = RunBalloonPlaceDialog;
    seams.rowInputDialog = RunRowInputDialog;
    seams.partsListEditor = RunPartsListEditor;
    seams.addTableRowsDialog = RunAddTableRowsDialog;
    seams.mergeClassesDialog = RunClassMergeDialog;
    seams.buildMergedClassTable = [](const CStringArray& classes, int blankRows, const AcGePoint3d& lowerLeft,
                                     const AcGePoint3d& upperRight, AcDbObjectId frame, int layoutChoice,
                                     const CString& tableName) {
        BuildMergedClassTable(classes, blankRows, lowerLeft, upperRight, frame, layoutChoice, tableName);
    };
    seams.layoutInDialog = RunLayoutInDialog;
    seams.layoutOutDialog = RunLayoutOutDialog;
    return seams;
}

}  // namespace

PartlistSeams& Seams() {
    static PartlistSeams seams = DialogSeams();
    return seams;
}

void ResetSeams() { Seams() = DialogSeams(); }
