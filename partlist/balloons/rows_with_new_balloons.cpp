// Rows made with new balloons and their place in the table.
#include "partlist/balloons/rows_with_new_balloons.h"

#include <algorithm>
#include <cmath>

#include "db/entlist/entity_lists.h"
#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/table_layout_readers.h"
#include "draftlib/sysvar_access.h"
#include "ed/temp_graphics.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/layout/class_rows.h"
#include "partlist/layout/list_rows_beyond_frame.h"
#include "partlist/model/table_define.h"

namespace {

// Places the rows of newly made balloons in a class's parts list. BeforeLoop must run first: it
// loads the ids, numbers, positions and display orders of the existing rows, which later steps
// address by one common index. AfterBalloon then runs for each balloon, and when the list is still
// empty it finds a table corner and makes the first rows there. OrderNewRows puts a balloon's rows
// in among the others or after the last, as RowPlaceForNumber decides, and has the frame's list
// laid out again for the standard class.
constexpr const wchar_t* kStandard = L"<标准>";

void RedrawEntity(AcDbObjectId id) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, 1);
}

// Asks for a point with object snap on endpoints, set back afterwards.
int AskCorner(const wchar_t* prompt, AcGePoint3d& corner) {
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"OSMODE", 1);
    ads_point picked;
    const int status = acedGetPoint(nullptr, prompt, picked);
    // Set back before the status is looked at, so a cancelled prompt restores the user's snap mode
    // too.
    SetSysVarInt(L"OSMODE", osmode);
    if (status == RTNORM) corner = AcGePoint3d(picked[0], picked[1], picked[2]);
    return status;
}

// The second character of a flag set to the direction, the others kept.
CString FlagWithDirection(const CString& flag, bool downward) {
    // OrderNewRows reads this character back from its reference row, so a list keeps growing the
    // way it began. For example, "1000" set downward becomes "1100", and "1" becomes "11".
    const wchar_t digit = downward ? L'1' : L'0';
    if (flag.IsEmpty()) return downward ? L"01" : L"00";
    CString result = flag.Left(1);
    result += digit;
    if (flag.GetLength() > 2) result += flag.Mid(2);
    return result;
}

}  // namespace

// Looks for the neighbouring pair that encloses the number. With orders 1, 2, 4 the number 3 gives
// index 2, in front of the 4, and 2 gives index 1, the place of the equal entry. A number outside
// the pairs gives -1, and so does a list of fewer than two entries; the caller then appends.
int RowPlaceForNumber(const CUIntArray& orders, int first) {
    for (INT_PTR i = 0; i + 1 < orders.GetSize(); ++i) {
        const int low = static_cast<int>(orders[i]), high = static_cast<int>(orders[i + 1]);
        if (low <= first && first <= high) return static_cast<int>(low == first ? i : i + 1);
    }
    return -1;
}

void RowsWithNewBalloons::BeforeLoop(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                                     const CString& className) {
    // The frame's whole list, the rows beyond its edge too: a number goes in among all of them.
    const ClassListRows list = CollectClassList(className, windowMin, windowMax);
    rowIds = list.ids;
    rowNumbers.Copy(list.numbers);
    rowPositions = list.positions;
    displayOrders.Copy(list.orders);
    // Decides whether AfterBalloon has to start a table or can go straight to ordering.
    rowsExist = rowIds.length() > 0;
}

int RowsWithNewBalloons::AskTableCorner(AcDbObjectId balloon, RowPlacementContext& run) {
    AcGePoint3d corner;
    int status = RTNORM;
    // Just the standard class in a known frame can take the corner from the frame's layout; the
    // other cases ask, each with its own prompt.
    if (!run.hasFrame || run.className.CompareNoCase(kStandard) != 0) {
        status = AskCorner(L"\n当前没有图框或插入非标准类的序号标注，请点取序号明细表的右下角插入点:", corner);
    } else if (run.frameId.isNull()) {
        status = AskCorner(L"\n当前没有图框，请点取序号明细表的右下角插入点:", corner);
    } else {
        AcGePoint3dArray starts, ends;
        CUIntArray flags;
        const int layout = ReadTableLayoutSegments(run.frameId, starts, ends, flags);
        if (layout == 0 || layout == 1) {
            // A layout start outside the frame's window is treated like a missing one, and the
            // user is asked.
            if (!starts.isEmpty() && IsPointInWindow(starts[0], run.windowMin, run.windowMax))
                corner = starts[0];
            else
                status = AskCorner(L"\n请点取序号明细表的右下角插入点:", corner);
        } else {
            status = AskCorner(L"\n图框中没有布局定义，请点取序号明细表的右下角插入点:", corner);
        }
    }
    if (status != RTNORM) {
        // Without a corner no table is begun: AfterBalloon tests this again after the question,
        // and later balloons do not ask while it stays 0.
        run.createTable = 0;
        return status;
    }
    firstTablePointPending = false;
    DoRevParam block;
    AcDbObjectIdArray links;
    ReadDoRevOf(balloon, block, links);
    const CString tableName = block.sTableName.IsEmpty() ? CString(kStandard) : block.sTableName;
    CKVDoRevTableDefine define;
    define.Load(tableName);
    define.dScale = 1;
    define.SaveToDrawing(1);
    // The corner is the table's lower right, while rows are placed from the left, so the scaled
    // width is taken off. A width of 180 at drawing scale 2 with the corner at x 400 gives a base
    // at x 40.
    basePoint = corner - AcGeVector3d(define.GetTotalWidth() * run.drawingScale, 0, 0);
    return RTNORM;
}

// The status returned is that of the corner question alone; rows that could not be made do not
// show in it.
int RowsWithNewBalloons::AfterBalloon(AcDbObjectId balloon, int firstNumber, RowPlacementContext& run) {
    int status = RTNORM;
    if (run.createTable) {
        if (firstTablePointPending && !rowsExist) status = AskTableCorner(balloon, run);
        if (!rowsExist && run.createTable) {
            AcDbObjectIdArray made;
            // If this fails, rowsExist stays false and the next balloon tries again without a new
            // corner question.
            if (CreateRowsForBalloon(m_template, balloon, run.drawingScale, basePoint, made) == RTNORM) {
                for (int i = 0; i < made.length(); ++i) {
                    RedrawEntity(made[i]);
                    rowIds.append(made[i]);
                }
                rowsExist = true;
            }
        }
    }
    if (rowsExist && run.showNumbers) OrderNewRows(balloon, firstNumber, run);
    return status;
}

void RowsWithNewBalloons::OrderNewRows(AcDbObjectId balloon, int firstNumber, RowPlacementContext& run) {
    const int place = RowPlaceForNumber(displayOrders, firstNumber);
    // When appending, the last row serves as the reference for position, height and direction;
    // when inserting, it is the row whose place is taken.
    const int referenceIndex = place >= 0 ? place : rowIds.length() - 1;
    bool downward = false;
    double rowHeight = 0;
    if (referenceIndex >= 0 && referenceIndex < rowIds.length()) {
        CZRVDimEntity* reference = nullptr;
        if (acdbOpenObject(reference, rowIds[referenceIndex], AcDb::kForRead) == Acad::eOk) {
            basePoint = reference->GetPosition();
            PropertyValueRecord height, flag;
            const bool hasHeight = reference->FindProperty(L"dRowHeight", height);
            if (hasHeight) rowHeight = height.realValue;
            if (reference->FindProperty(L"sFlag", flag))
                downward = flag.textValue.GetLength() >= 2 && flag.textValue[1] == L'1';
            reference->close();
            // An appended row goes one height past the last one: from y 100 with height 7 to 107,
            // or to 93 downward. An inserted row takes the reference's own position, and the rows
            // after it make way below.
            if (place < 0 && hasHeight) basePoint.y += downward ? -rowHeight : rowHeight;
        }
    }
    AcDbObjectIdArray made;
    if (CreateRowsForBalloon(m_template, balloon, run.drawingScale, basePoint, made) != RTNORM) return;
    for (int k = 0; k < made.length(); ++k) {
        RedrawEntity(made[k]);
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, made[k], AcDb::kForWrite) != Acad::eOk) continue;
        TableRowParam block;
        row->GetTableRowParam(block);
        const AcGePoint3d position = row->GetPosition();
        // Meaningful only for an insertion; the append branch does not use it.
        const int at = place + k;
        const unsigned number = static_cast<unsigned>(firstNumber + k);
        if (place >= 0) {
            // Read before the insertion below, while this index still holds the order of the row
            // being displaced.
            if (at < displayOrders.GetSize()) block.iShow = static_cast<int>(displayOrders[at]);
            rowIds.insertAt(std::min(at, rowIds.length()), made[k]);
            rowNumbers.InsertAt(std::min<INT_PTR>(at, rowNumbers.GetSize()), number);
            displayOrders.InsertAt(std::min<INT_PTR>(at, displayOrders.GetSize()), number);
            rowPositions.insertAt(std::min(at, rowPositions.length()), position);
            // From here on the following rows move by the new row's height, no longer by the
            // reference's.
            rowHeight = block.dRowHeight;
            for (INT_PTR i = at + 1; i < rowNumbers.GetSize(); ++i) ++rowNumbers[i];
            // Orders 1, 2, 3 with a new 2 become 1, 2, 2, 3 after the insertion and 1, 2, 3, 4
            // after this step.
            for (INT_PTR i = at + 1; i < displayOrders.GetSize(); ++i) ++displayOrders[i];
        } else {
            // Must come before the new number is added, since it continues from the last order in
            // the list.
            if (displayOrders.GetSize() > 0) block.iShow = static_cast<int>(displayOrders[displayOrders.GetSize() - 1]) + 1;
            rowIds.append(made[k]);
            rowNumbers.Add(number);
            displayOrders.Add(number);
            rowPositions.append(position);
        }
        block.sFlag = FlagWithDirection(block.sFlag, downward);
        row->SetTableRowParam(block);
        row->close();
        if (place < 0) continue;
        // Runs once for each new row, so a balloon with two rows pushes the later ones on by two
        // heights and two display orders.
        for (int i = at + 1; i < rowIds.length(); ++i) {
            CZRVDimEntity* after = nullptr;
            if (acdbOpenObject(after, rowIds[i], AcDb::kForWrite) != Acad::eOk) continue;
            TableRowParam moved;
            after->GetTableRowParam(moved);
            AcGePoint3d at2 = after->GetPosition();
            // Rows more than 1 unit away in x stand in another column and keep their position, but
            // their display order still goes up.
            if (std::abs(at2.x - basePoint.x) <= 1.0) at2.y += downward ? -rowHeight : rowHeight;
            ++moved.iShow;
            after->SetTableRowParam(moved);
            after->SetTableRowPoints(at2);
            after->close();
        }
    }
    // Lists outside a frame or of another class keep the positions given above.
    if (run.hasFrame && !run.frameId.isNull() && run.className.CompareNoCase(kStandard) == 0) {
        if (run.defaultLayout) {
            const ads_point low = {run.windowMin.x, run.windowMin.y, 0}, high = {run.windowMax.x, run.windowMax.y, 0};
            acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"W", RTPOINT, low, RTPOINT, high, RTNONE);
        }
        // Rows made after the list's last take the next slots; rows put in among the list
        // move the rows after them, and the whole list is laid out again.
        if (place < 0) LayoutClassRowsAppended(run.className, run.frameId, run.windowMin, run.windowMax, made);
        else LayoutClassRowsInFrame(run.className, run.frameId, run.windowMin, run.windowMax);
        // Returns to the view before the window zoom; both zooms hang on the same flag so that
        // they stay paired.
        if (run.defaultLayout) acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"P", RTNONE);
    }
}
