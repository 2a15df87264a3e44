// Laying the rows of one parts list out inside a drawing frame as the frame's layout
// record says: the list's old header inserts replaced by fresh ones from the recorded
// header drawings, then the rows placed at the default position or in the segments.
#pragma once

#include <vector>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// What the command line shows when the rows are left to be placed by hand: there is no
// frame (or the list is of a class other than the standard one), or there is a frame
// whose layout record is missing or unusable.
inline constexpr const wchar_t* kNoFrameLayout =
    L"\n当前没有图框或生成非标准分类的明细表，请手工指定明细表设置布局。";
inline constexpr const wchar_t* kFrameWithoutLayout = L"\n图框没有可用的明细表布局，请手工指定明细表设置布局。";
// The rows beyond the frame's edge, with their numbers and the way out.
inline constexpr const wchar_t* kRowsBeyondFrame =
    L"\n序号%s的明细表行排在图框外，请换用更大的图框，或用“在图纸外生成明细表”把明细表布局在图纸外。";
// The same when some of them stand inside another frame's window, naming each such frame
// by its sheet and handle ("序号31-34压在图框A2(2F)内").
inline constexpr const wchar_t* kRowsBeyondFrameOverFrames =
    L"\n序号%s的明细表行排在图框外，其中%s，请把图框移开、换用更大的图框，或用“在图纸外生成明细表”把明细表布局在图纸外。";

// The rows in list order, the frame and the window of the frame's extents (equal corners:
// no window, the list's headers are looked for in the whole drawing). Returns the mode
// applied (0 segments, 1 default position), or -1, nothing changed, when the frame has
// no usable layout, the list is empty or its first id is no parts-list row.
int LayoutRowsInFrame(AcDbObjectIdArray rows, AcDbObjectId frame, const AcGePoint3d& windowMin,
                      const AcGePoint3d& windowMax);
// The rows from `firstNew` on appended to a list the frame's layout laid out (rows in
// list order): placed in the next slots, the rows above them left in place, when they
// continue the last column of the default position or the last segment filled. Returns
// the mode applied as LayoutRowsInFrame does; -1, nothing changed, otherwise: the whole
// list is to be laid out (LayoutRowsInFrame).
int AppendRowsInFrame(const AcDbObjectIdArray& rows, int firstNew, AcDbObjectId frame);
// Tells the user, on one command-line line, the numbers of the rows that stand outside
// the frame's window (a list longer than its frame goes on beyond the frame's edge), the
// other frames some of them stand over, and the way out: the frames apart, a larger frame,
// or the list on pages outside the drawing. Equal corners (no window) tell nothing. The
// number of rows outside.
int ReportRowsBeyondFrame(const AcDbObjectIdArray& rows, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax);
// While one is held (a command's run), ReportRowsBeyondFrame notes the rows instead of
// telling of them, and the last one to go tells once of every row noted that then stands
// beyond its frame: a command that lays rows out again and again (the editor's appended
// lines, then its generation) tells the user once, naming all.
class RowsBeyondFrameNotice {
public:
    RowsBeyondFrameNotice();
    ~RowsBeyondFrameNotice();
    RowsBeyondFrameNotice(const RowsBeyondFrameNotice&) = delete;
    RowsBeyondFrameNotice& operator=(const RowsBeyondFrameNotice&) = delete;
};
// The numbers as runs: "3,7-9,12" (sorted, each once).
CString NumberRunsText(std::vector<int> numbers);
// The segments the default position would give the rows from the two points, bottom-up,
// a crossing test for the room of each next row; the header ids (either may be null) only
// give the header heights. Reserves room for one row more than the list holds.
void ComputeLayoutSegments(const AcDbObjectIdArray& rows, AcDbObjectId frame, AcDbObjectId firstHeader,
                           AcDbObjectId laterHeader, const AcGePoint3d& base, const AcGePoint3d& second,
                           AcGePoint3dArray& starts, AcGePoint3dArray& ends);
