// The dialogs of the parts-list module that other parts of it open stand behind these
// seams: each is a function with the inputs its callers hand over and the outputs they
// read back, answering IDOK or IDCANCEL; tests put scripted functions in their place.
#pragma once

#include <functional>

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "partlist/balloons/balloon_settings.h"

// The balloon dialog (211, or the RB one 342 when `rb`).
struct BalloonDialogRun {
    bool rb = false;
    int mode = 0;
    CString caption;
    AcDbObjectIdArray picked;
    AcGePoint3d windowMin, windowMax;
    CStringArray classNames, tableNames, fixedTables;
    // Out after IDOK: the values of the run and the items per balloon less one.
    BalloonSettings values;
    int itemsLessOne = 0;
};

// The row-content input dialog (235, or the RB one 345) for one balloon or row.
struct RowInputRun {
    bool rb = false;
    AcDbObjectId object;
    int passOn = 1;        // pass the contents on to other balloons of the same numbers
    int extraControls = 0; // show the section-steel inputs
    // Out after IDOK.
    int rowsEntered = 0;
    int autoBorder = 1;
};

// The parts-list editor (236, or the general grid dialog 341 when `common`).
struct PartsListEditorRun {
    bool common = false;
    double scale = 1.0;
    AcGePoint3d windowMin, windowMax;
    ads_name frame = {0, 0};
    CStringArray classNames;
    AcDbObjectIdArray ids;
    AcGePoint3dArray kinds, positions;
    // Out.
    CString className, tableName;
    int layoutChoice = -1;
    int listExisted = 1;
    int merge = 0;
    int writeWeight = 1;
    CString totalWeight;
    AcDbObjectIdArray rows;
};

// The merge dialog (332) with the merged table it builds.
struct MergeClassesRun {
    CStringArray classNames;
    // Out after IDOK.
    CStringArray chosen;
    int blankRows = 0;
};

// The in-frame layout dialog (321).
struct LayoutInRun {
    AcDbObjectIdArray rows;
    double rowWidth = 0, rowHeight = 0;
    AcGePoint3d reference1, reference2;
    AcDbObjectId frame;
    AcGePoint3dArray starts, ends;
    CUIntArray counts;
    int defaultLayout = 0;
    // Out after IDOK (the segments and counts above edited).
    CString firstHeader, otherHeader;
};

// The insert-rows dialog (284) of the parts-list editors: the places offered (after
// "表格末尾"), the place chosen (0 the table's end, i before line i), the count and
// whether the new lines are numbered.
struct AddTableRowsRun {
    CStringArray places;
    int place = 0;
    // Out after IDOK.
    int count = 1;
    bool renumber = true;
};

struct PartlistSeams {
    std::function<int(BalloonDialogRun&)> balloonDialog;
    std::function<int(RowInputRun&)> rowInputDialog;
    std::function<int(PartsListEditorRun&)> partsListEditor;
    std::function<int(AddTableRowsRun&)> addTableRowsDialog;
    std::function<int(MergeClassesRun&)> mergeClassesDialog;
    // Builds one table of the chosen classes with blank rows between them and lays it out
    // (layout choice 0, 1 or 2).
    std::function<void(const CStringArray& classes, int blankRows, const AcGePoint3d& lowerLeft,
                       const AcGePoint3d& upperRight, AcDbObjectId frame, int layoutChoice,
                       const CString& tableName)>
        buildMergedClassTable;
    std::function<int(LayoutInRun&)> layoutInDialog;
    // The page-layout settings dialog (325).
    std::function<int()> layoutOutDialog;
};

// The seams in force (the dialogs themselves unless a test replaced them).
PartlistSeams& Seams();
// Puts the dialogs back.
void ResetSeams();
