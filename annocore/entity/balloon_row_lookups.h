// Searches that keep balloons and parts-list rows in step: all balloons or rows of the
// drawing, balloons and rows by part number inside the drawing frame that holds a point,
// the rows of one balloon class with the extent of each table column, rows whose outline
// passes through a point, the head points of all balloons and the cells of one row.
// They only read the drawing; each opens one entity at a time and closes it again.
#pragma once

#include <functional>
#include <vector>

#include "annocore/entity/parameter_blocks.h"
#include "db/db.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"

class CZRVDimEntity;
class PropertyNode;

// True for an annotation of that kind (compared without case).
bool IsAnnotationKind(const CZRVDimEntity* entity, const wchar_t* kind);
// Visits every annotation of model space in stored order, erased ones skipped, each open
// in the given mode while it is visited; one that cannot be opened is passed over. False
// when model space could not be read.
bool WalkModelSpaceAnnotations(const std::function<void(CZRVDimEntity*)>& visit,
                               AcDb::OpenMode mode = AcDb::kForRead);
// The frame window of a point: with two or more drawing frames, the first that holds
// it (`windowed` true, its corners set). False when there are two or more frames and
// none holds the point; with fewer, true and no window.
bool FrameWindowOfPoint(const AcGePoint3d& point, bool& windowed, AcGePoint3d& minimum, AcGePoint3d& maximum);
// The part number of a balloon entry: the text before its first "|" (at position 1 or
// later) read as a plain number and cut toward zero. False when it has none.
bool ReadEntryNumber(const CString& entry, int& number);
// The same for the length characters at entry.
bool ReadEntryNumber(const wchar_t* entry, int length, int& number);
// Calls visit(field, length, index) for each field of a detail as SplitBraceFields cuts
// it (the text between a "{" and each "}" after it), without copying the fields.
template <class Visit>
void ForEachBraceField(const wchar_t* detail, int length, Visit&& visit) {
    int start = 0, index = 0;
    for (int i = 0; i < length; ++i) {
        if (detail[i] == L'{') start = i;
        else if (detail[i] == L'}' && i > start) visit(detail + start + 1, i - start - 1, index++);
    }
}
// Calls visit(number, index) for each entry of the detail, as SplitBraceFields cuts it,
// that ReadEntryNumber reads a number from, in order; index counts every entry.
template <class Visit>
void ForEachEntryNumber(const wchar_t* detail, int length, Visit&& visit) {
    ForEachBraceField(detail, length, [&visit](const wchar_t* entry, int entryLength, int index) {
        int number = 0;
        if (ReadEntryNumber(entry, entryLength, number)) visit(number, index);
    });
}
// The text a record passed to FindPropertyByWalk (or FindProperty) for the key holds
// after it: the value's when the value is a text, else what the record held before
// (`held`); `found` tells whether the lookup answered 1.
const wchar_t* TextFoundByWalk(const CZRVDimEntity* entity, const wchar_t* key, const wchar_t* held, bool& found);
// The same for the value node a walk found (null: none).
const wchar_t* TextOfValueFound(const PropertyNode* value, const wchar_t* held);

// Copies of a balloon's block and links (and its position); false, nothing read, when
// the id opens as no balloon.
bool ReadDoRevOf(AcDbObjectId id, DoRevParam& param, AcDbObjectIdArray& links, AcGePoint3d* position = nullptr);
// The same for a row.
bool ReadTableRowOf(AcDbObjectId id, TableRowParam& param, AcDbObjectIdArray& links);

AcDbObjectIdArray CollectDoRevIds();
AcDbObjectIdArray CollectTableRowIds();
// The rows CollectTableRowIds finds, for a reader to whom their order does not matter:
// model space's from the annotation index (in stored order), then those of the other
// layouts, without a selection of the whole drawing.
AcDbObjectIdArray CollectTableRowIdsAnyOrder();
// 1 when the point lies in the window (bounds included, z ignored), else 0.
int IsPointInWindow(const AcGePoint3d& point, const AcGePoint3d& minimum, const AcGePoint3d& maximum);
// The (balloon, entry index) pairs whose entry number reads as `number`, of the class
// (without case), in scope of the frame holding the point; returns their count.
int FindDoRevByNumber(const AcGePoint3d& point, int number, CString className, AcDbObjectIdArray& ids,
                      CUIntArray& indices);
// The same in a window as FrameWindowOfPoint gives it (`windowed` false: all of model space).
int FindDoRevByNumberInWindow(bool windowed, const AcGePoint3d& minimum, const AcGePoint3d& maximum, int number,
                              const CString& className, AcDbObjectIdArray& ids, CUIntArray& indices);
// The last row in model-space order of that class and number in scope; null when none.
AcDbObjectId FindTableRowByNumber(const AcGePoint3d& point, CString className, int number);
// The rows of the class (an empty or "NULL" class: the standard one) in the window (both
// corners at one point: everywhere) sorted by
// their order key, and per table column its lowest lower-right and highest upper-right
// corner, columns sorted by the key of their lowest row.
void CollectTableRowsInWindow(CString className, const AcGePoint3d& minimum, const AcGePoint3d& maximum,
                              AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids);
// A placed row as the column measure reads it: its order key (display order, else number,
// compared unsigned) and its lower-right and upper-right corners.
struct RowCorners {
    unsigned key;
    AcGePoint3d lowerRight, upperRight;
};
// Per table column, its lowest lower-right and highest upper-right corner: the rows, taken
// in key order, join the first column whose bottom lies less than 1 beside them in x; a
// column takes the key of its lowest row, and the columns are sorted by those keys.
void GroupRowsIntoColumns(std::vector<RowCorners> rows, AcGePoint3dArray& bottoms, AcGePoint3dArray& tops);
int FindTableRowsAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids);
int CollectDoRevBasePoints(AcGePoint3dArray& points);
void GetTableRowCells(AcDbObjectId rowId, CStringArray& names, CStringArray& values);
