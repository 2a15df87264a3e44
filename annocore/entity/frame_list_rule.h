// Which frame's parts list a row belongs to, on a drawing of several frames. A list too
// long for its frame goes on beyond the frame's edge, maybe into the window of the frame
// beside it, so where a row stands does not tell whose it is: a row linked both ways with
// a balloon belongs to the list of the frame that balloon stands in, wherever the row
// stands. A row linked with no balloon (an appended line, say) belongs with the rows it is
// stacked with: the list of the nearest row of its class among those it touches edge to
// edge (above, below or beside it) and theirs in turn that is linked with a balloon, so
// that a line laid out beyond its frame's edge stays in the list it was laid out in. A
// row whose stack reaches no such row (the first lines of a column of appended lines)
// belongs to the frame whose layout record has the column it stands in
// (annocore/frame/table_layout_columns.h), nearest to that column's start, where the
// column stands inside another frame too; only a row in no frame's column goes by where
// it stands. What stands outside every frame belongs to the frame nearest to it. Every reader of a frame's list (the
// editor, generation, import, layout, placement, renumbering, the locked-layer check)
// asks this one rule.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "annocore/frame/table_layout_columns.h"
#include "db/db.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CZRVDimEntity;

// The drawing's model-space frames (their kept extents, read once) as seen from the window
// of one list: a frame's extents, or both corners at one point for the whole drawing.
class FrameListScope {
public:
    FrameListScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax);
    // The same over frames given (handles and extents), for checking the kept ones.
    FrameListScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const CStringArray& handles,
                   const AcGePoint3dArray& minimums, const AcGePoint3dArray& maximums);
    // Whether the point lies outside the window and every frame.
    bool Outside(const AcGePoint3d& point) const;
    // Whether what stands at the point belongs to the window: it lies in the window, or
    // outside every frame and no nearer to another frame than to the window.
    bool Belongs(const AcGePoint3d& point) const;
    // Whether every row of the drawing belongs to the window (the whole drawing, or no
    // frame but the window): nothing need be opened to tell.
    bool HoldsEverything() const { return m_everything; }
    // Whether the row (open for read) belongs to the window's list; `standing` is where the
    // row stands (its position, or where a held move takes it).
    bool HoldsRow(const CZRVDimEntity* row, const AcGePoint3d& standing) const;
    bool HoldsRow(const CZRVDimEntity* row) const;
    // The handle of the first frame other than the window whose window holds the point
    // (empty: none), for telling the user over which frame a row beyond the edge stands.
    CString OtherFrameAt(const AcGePoint3d& point) const;

private:
    void TakeFrames(const CStringArray& handles, const AcGePoint3dArray& minimums, const AcGePoint3dArray& maximums);
    bool InWindow(const AcGePoint3d& point) const;
    // Where the balloons stand, from the annotation index's facts (read once, when a row
    // is first asked about): those in the window and those outside every frame.
    void ReadBalloonPlaces() const;
    // Where the balloon of the stack of a row linked with no balloon stands (false: its
    // stack reaches none), kept for the scope's questions after the first.
    bool StackBalloonPlace(const CZRVDimEntity* row, AcGePoint3d& position) const;
    // The frame (its index) whose layout laid out the row standing where `standing` is,
    // -1 for none.
    int LayoutFrameOf(const CZRVDimEntity* row, const AcGePoint3d& standing) const;
    AcGePoint3d m_low, m_high;
    bool m_windowed = false, m_everything = true;
    CStringArray m_handles;
    AcGePoint3dArray m_minimums, m_maximums;
    mutable bool m_placesRead = false;
    mutable std::unordered_set<AcDbObjectId> m_balloonsInWindow, m_balloonsOutside;
    bool m_walked = false;  // the rows' places read by a walk of model space, not the index
    mutable bool m_rowPlacesRead = false;
    mutable std::map<std::pair<long long, long long>, std::vector<AcDbObjectId>> m_rowsAt;
    mutable std::unordered_map<AcDbObjectId, std::pair<bool, AcGePoint3d>> m_stackPlaces;
    mutable std::vector<TableLayoutColumns> m_layouts;  // per frame, read when first asked
};

// The balloon a row belongs by: the first of the row's linked balloons that links the row
// back (null when none does), with its position.
bool FindMutualBalloon(const CZRVDimEntity* row, AcDbObjectId& balloon, AcGePoint3d& position);

// The rows standing at a point (their positions to a thousandth), for following a stack.
using RowsStandingAt = std::function<void(const AcGePoint3d& point, std::vector<AcDbObjectId>& rows)>;
// The balloon a row linked with no balloon belongs by: the first balloon linked both ways
// with the nearest row of the row's class reached through the rows that touch edge to
// edge (above, below, beside), and its position; false when the stack reaches none.
// `visited` gets the rows of the stack looked at.
bool FindStackBalloon(const CZRVDimEntity* row, const RowsStandingAt& rowsAt, AcGePoint3d& position,
                      std::vector<AcDbObjectId>* visited = nullptr);

// Where the row (open for read) belongs by: the position of its balloon linked both ways,
// else of its stack's balloon, else the middle of the frame whose layout has the column
// it stands in, else where it stands; the frame holding that point is the frame whose
// list holds it.
AcGePoint3d ListPointOfRow(const CZRVDimEntity* row);
// The same for the row's id (the origin when it opens as no row).
AcGePoint3d ListPointOfRow(AcDbObjectId row);

// Visits, open for read in stored order, the rows of model space (of the class when
// `className` is not null: an empty or "NULL" stored class is the standard one, compared
// without case) that belong to the window's list. The rows are found through the
// annotation index and the frames taken from their kept extents; in the verify mode
// (annocore/frame/cache_verification.h) the rows found are compared with those a walk of
// model space and of the frames finds, and a difference stops the program.
void VisitFrameListRows(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const CString* className,
                        const std::function<void(CZRVDimEntity*)>& visit);
// CollectTableRowsInWindow for the window's whole list: the rows of the class that belong
// to it (an empty or "NULL" class: the standard one), sorted by their order key (display
// order, else number), and per table column its lowest lower-right and highest
// upper-right corner (GroupRowsIntoColumns), so that a column beyond the frame's edge is
// closed up with the others.
void CollectFrameListColumns(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids);
// The ids of those rows (of the class when `className` is not null: an empty or "NULL"
// stored class is the standard one, compared without case) that belong to the window's
// list, in stored order.
AcDbObjectIdArray CollectFrameListRows(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                                       const CString* className = nullptr);
