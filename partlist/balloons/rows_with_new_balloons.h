// The parts-list rows made along with new balloons during a placement run: the first
// rows of a class without rows go to a table corner (picked, or the start of the frame's
// layout), later rows are put into the table at the place their number gives, the rows
// after them moving one row height along the column; for the standard class in a frame
// the frame's list is laid out again.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "partlist/model/table_row_record.h"

// What the rows step reads of the placement run; createTable may be switched off here.
struct RowPlacementContext {
    CString className;
    bool hasFrame = false;       // the run has a frame entity name
    AcDbObjectId frameId;        // null when that name gives no id
    AcGePoint3d windowMin, windowMax;
    double drawingScale = 1.0;
    int defaultLayout = 0;
    int createTable = 0;
    int showNumbers = 1;
};

// The index the rows of a balloon whose first number is `first` go to among rows of
// these display orders: i where order i <= first <= order i+1 (i when order i equals
// first, else i + 1); -1 when the number lies after every pair.
int RowPlaceForNumber(const CUIntArray& orders, int first);

class RowsWithNewBalloons {
public:
    // The rows of the class in the window, in display order, with their numbers,
    // positions and display orders.
    void BeforeLoop(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const CString& className);
    // After a new balloon (a balloon entity): may ask for the table corner, makes and
    // orders its rows. RTNORM, or the status of a refused table corner (the run ends).
    int AfterBalloon(AcDbObjectId balloon, int firstNumber, RowPlacementContext& run);

    AcDbObjectIdArray rowIds;
    CUIntArray rowNumbers;
    AcGePoint3dArray rowPositions;
    CUIntArray displayOrders;
    bool rowsExist = false;
    bool firstTablePointPending = true;
    AcGePoint3d basePoint;

private:
    int AskTableCorner(AcDbObjectId balloon, RowPlacementContext& run);
    void OrderNewRows(AcDbObjectId balloon, int firstNumber, RowPlacementContext& run);
    CKVDoRevTableRow m_template;
};
